// Serves the browser build on 127.0.0.1 only: node web/serve.mjs FOLDER [PORT]
// A file is sent gzipped from its prebuilt .gz beside it when the browser takes gzip. Port 0
// picks a free port; the line "kelso: open http://127.0.0.1:PORT/" says which.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
};

function fileIn(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (path.endsWith("/")) path += "index.html";
  const full = normalize(join(root, path));
  // Nothing outside the served folder.
  if (full !== root && !full.startsWith(root + sep)) return null;
  return full;
}

function isFile(path) {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
}

export function serve(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer((req, res) => {
    const file = req.method === "GET" || req.method === "HEAD" ? fileIn(root, req.url) : null;
    if (!file || !isFile(file)) {
      res.writeHead(file ? 404 : 400, { "Content-Type": "text/plain" });
      res.end(file ? "not found\n" : "bad request\n");
      return;
    }
    const headers = { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache" };
    let body = file;
    if (/\bgzip\b/.test(req.headers["accept-encoding"] || "") && isFile(file + ".gz")) {
      body = file + ".gz";
      headers["Content-Encoding"] = "gzip";
      headers["Vary"] = "Accept-Encoding";
    }
    headers["Content-Length"] = statSync(body).size;
    res.writeHead(200, headers);
    if (req.method === "HEAD") res.end();
    else createReadStream(body).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.on("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || !isFile(join(folder, "index.html"))) {
    console.error("kelso: usage: node web/serve.mjs FOLDER [PORT] (FOLDER holds the built index.html)");
    process.exit(2);
  }
  serve(folder, Number(port || 8080)).then(
    (server) => console.log(`kelso: open http://127.0.0.1:${server.address().port}/ in a browser (Ctrl-C stops)`),
    (err) => {
      console.error(`kelso: cannot serve on 127.0.0.1:${port}: ${err.message}`);
      process.exit(1);
    },
  );
}
