// The browser build played in headless Chromium, by touch as on a phone:
//   node tests/web/smoke.mjs SITE_FOLDER [SHOT_FOLDER]
// SITE_FOLDER is build-web/site; the pictures go to SHOT_FOLDER (default SITE_FOLDER/../smoke).
// The title is compared with the window tests' references; a New Game by a tap; walking by a
// held arrow, and two arrows held by two fingers at once; the pause button; Quit back to the
// title; a setting kept across a reload; a save at a save point and Continue after a reload.
// Prints the frame rate at 1280 x 720. Chromium is /usr/bin/chromium, the one on PATH, or
// $CHROMIUM.
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

import puppeteer from "puppeteer-core";

import { serve } from "../../web/serve.mjs";
import { kMaxMeanDifference, kMaxTileDifference, meanDifference, readPng, spread, worstTileDifference } from "./png.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] || "build-web/site");
const shots = resolve(process.argv[3] || join(site, "..", "smoke"));
const references = join(here, "..", "window", "reference");
const W = 1280;
const H = 720;
// Where the game's buttons are at 1280 x 720 (the canvas is laid out for that size).
const at = {
  newGame: [640, 400],
  continue: [640, 490],
  right: [180, 590],
  up: [120, 530],
  resume: [640, 190],
  language: [640, 270],
  volumeUp: [890, 350],
  quit: [640, 510],
};
const seeded = ["--seed", "5", "--date", "04-01"];

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  if (existsSync("/usr/bin/chromium")) return "/usr/bin/chromium";
  try {
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("no chromium: install Debian's chromium (scripts/web does) or set CHROMIUM");
  }
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAILED"}: ${what}`);
  if (!ok) failures++;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, test, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await test();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.log = [];
    page.on("console", (m) => this.log.push(m.text()));
    page.on("pageerror", (e) => this.log.push("page error: " + e.message));
  }

  async open(port, args) {
    this.log.length = 0;
    await this.page.goto(`http://127.0.0.1:${port}/?args=${encodeURIComponent(args.join(" "))}`);
    await waitFor("the game to start", async () => (await this.state())?.scene);
  }

  // The running game's state, as --dump writes it.
  state() {
    return this.page.evaluate(() => {
      if (typeof Module === "undefined" || !Module.calledRun) return null;
      if (Module.ccall("kelso_dump", "number", ["string"], ["/tmp/state.json"]) !== 0) return null;
      return JSON.parse(Module.FS.readFile("/tmp/state.json", { encoding: "utf8" }));
    });
  }

  async scene() {
    return (await this.state()).scene;
  }

  file(path) {
    return this.page.evaluate((p) => {
      try {
        return Module.FS.readFile(p, { encoding: "utf8" });
      } catch {
        return null;
      }
    }, path);
  }

  // Fingers down at the points given (id: [x, y]), all at once, as a phone reports them.
  touch(type, points) {
    const touchPoints = Object.entries(points).map(([id, [x, y]]) => ({ x, y, id: Number(id) }));
    return this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async tap([x, y]) {
    await this.touch("touchStart", { 1: [x, y] });
    await sleep(80);
    await this.touch("touchEnd", {});
    await sleep(300);
  }

  // Holds the points for `ms`, each with its own finger.
  async hold(points, ms) {
    const fingers = {};
    points.forEach((p, i) => (fingers[i + 1] = p));
    await this.touch("touchStart", fingers);
    await sleep(ms);
    await this.touch("touchEnd", {});
    await sleep(200);
  }

  async tapPauseButton() {
    const box = await (await this.page.$("#pause")).boundingBox();
    await this.tap([box.x + box.width / 2, box.y + box.height / 2]);
  }

  // The canvas alone, without the page's buttons over it.
  async shot(name) {
    await this.page.addStyleTag({ content: ".corner, #turn { visibility: hidden !important; }" });
    const path = join(shots, name + ".png");
    await this.page.screenshot({ path, clip: { x: 0, y: 0, width: W, height: H } });
    await this.page.addStyleTag({ content: ".corner { visibility: visible !important; }" });
    return readPng(path);
  }

  async persisted() {
    await waitFor("the save folder to reach IndexedDB", () => this.page.evaluate(() => !Module.kelsoPersistPending()));
  }
}

// As the window tests compare: the mean over the picture and the worst 40 x 40 tile.
function compare(img, reference, what) {
  const want = readPng(join(references, reference + ".png"));
  check(img.width === want.width && img.height === want.height, `${what}: ${img.width} x ${img.height}`);
  check(spread(img) > 10, `${what}: not blank`);
  const mean = meanDifference(img, want);
  const tile = worstTileDifference(img, want);
  check(mean < kMaxMeanDifference && tile < kMaxTileDifference,
        `${what} looks like tests/window/reference/${reference}.png (mean ${mean.toFixed(2)}, worst tile ${tile.toFixed(2)})`);
}

function distance(a, b) {
  return Math.hypot(a[0] - b[0], a[2] - b[2]);
}

async function framesPerSecond(page, ms) {
  return page.evaluate(
    (ms) =>
      new Promise((done) => {
        let frames = 0;
        const start = performance.now();
        const step = () => {
          frames++;
          if (performance.now() - start < ms) requestAnimationFrame(step);
          else done((frames * 1000) / (performance.now() - start));
        };
        requestAnimationFrame(step);
      }),
    ms,
  );
}

async function main() {
  mkdirSync(shots, { recursive: true });
  const profile = mkdtempSync(join(tmpdir(), "kelso-chromium-"));
  const server = await serve(site, 0);
  const port = server.address().port;
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
                // WebGL on the CPU (SwiftShader), as a machine without a GPU has it.
                "--enable-unsafe-swiftshader", `--window-size=${W},${H}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox"); // Chromium refuses to start as root without it
  const browser = await puppeteer.launch({ executablePath: chromium(), args, headless: true });
  let game;
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: W, height: H, deviceScaleFactor: 1, hasTouch: true, isMobile: false });
    game = new Game(page, await page.createCDPSession());

    // The title, as the desktop draws it; Continue does nothing without a saved game.
    await game.open(port, ["--lang", "en", ...seeded]);
    await sleep(1500);
    compare(await game.shot("title-en"), "title-en", "the title");
    await game.tap(at.continue);
    check((await game.scene()) === "Title", "Continue without a saved game stays on the title");

    // A setting kept across a reload: the language and volume chosen in the pause menu.
    await game.tapPauseButton();
    await game.shot("pause-title-en");
    await game.tap(at.volumeUp);
    const volume = async () => JSON.parse((await game.file("/save/settings.json")) || "{}").volume;
    await waitFor("the volume to be written", async () => Math.abs((await volume()) - 0.9) < 1e-6, 5000);
    await game.tap(at.language);
    await game.tapPauseButton();
    await game.persisted();
    await game.open(port, seeded);
    const settings = JSON.parse((await game.file("/save/settings.json")) || "{}");
    check(settings.language === "ja" && Math.abs(settings.volume - 0.9) < 1e-6,
          `settings.json is kept across a reload (${JSON.stringify(settings)})`);
    await sleep(1500);
    compare(await game.shot("title-ja"), "title-ja", "the title after the reload, in the language chosen");

    // New Game by a tap.
    await game.tap(at.newGame);
    await waitFor("the first field", async () => (await game.scene()) === "MainField1");
    check(true, "New Game by a tap starts the first field");
    await sleep(1000);
    await game.shot("area1-ja");

    // Walking: a held arrow, then two arrows held by two fingers at once.
    const start = (await game.state()).position;
    await game.hold([at.right], 1200);
    const afterRight = (await game.state()).position;
    check(distance(start, afterRight) > 1, `a held right arrow walks him (${distance(start, afterRight).toFixed(2)} m)`);
    await game.hold([at.right, at.up], 1200);
    const afterBoth = (await game.state()).position;
    const first = [afterRight[0] - start[0], afterRight[2] - start[2]];
    const second = [afterBoth[0] - afterRight[0], afterBoth[2] - afterRight[2]];
    const cos = (first[0] * second[0] + first[1] * second[1]) / (Math.hypot(...first) * Math.hypot(...second) || 1);
    check(Math.hypot(...second) > 1 && cos < 0.95, `two fingers on two arrows walk him diagonally (turned by ${((Math.acos(Math.min(1, cos)) * 180) / Math.PI).toFixed(0)}°)`);
    await sleep(500);
    const fps = await framesPerSecond(page, 3000);
    console.log(`frame rate at ${W} x ${H} in the first field: ${fps.toFixed(1)} frames/s`);

    // The pause button stops the game; Quit returns to the title instead of ending the page.
    await game.tapPauseButton();
    await sleep(300);
    const paused = JSON.stringify(await game.state());
    await sleep(700);
    check(JSON.stringify(await game.state()) === paused, "the pause button stops the game");
    await game.shot("pause-ja");
    await game.tap(at.quit);
    await waitFor("the title after Quit", async () => (await game.scene()) === "Title");
    check(true, "Quit in the pause menu returns to the title");

    // A save at a save point, then Continue after a reload. The save point is touched by a
    // script, which the page runs from its own save folder.
    check((await game.file("/save/prefs.json")) === null || !(await game.file("/save/prefs.json")).includes("svItmTre"), "no saved game yet");
    await page.evaluate(() => {
      Module.FS.writeFile("/save/save-test.script", "0.1 call GameStartJ\n1.0 touch SavePoint\n");
      Module.kelsoPersist();
    });
    await game.persisted();
    await game.open(port, ["--script", "/save/save-test.script", ...seeded]);
    await waitFor("the save", async () => ((await game.file("/save/prefs.json")) || "").includes("svItmTre"));
    check(game.log.some((l) => l.startsWith("STRGET=")), "touching the save point saves");
    await game.persisted();
    await game.open(port, seeded);
    await sleep(1000);
    await game.tap(at.continue);
    await waitFor("the saved game", async () => (await game.scene()) !== "Title");
    const continued = await game.state();
    check(continued.scene === "MainField1" && continued.Aria === 1, `Continue after a reload brings back the saved game (${continued.scene})`);
    await sleep(500);
    await game.shot("continued-ja");
  } catch (e) {
    check(false, e.message);
    if (game) console.log(game.log.slice(-30).join("\n"));
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(`smoke: ${failures} failures; pictures in ${shots}`);
  process.exit(failures ? 1 : 0);
}

main();
