// PNG files to RGB pixels, and the picture comparison of the window tests
// (tests/window/screenshot_test.cpp): the mean difference over the whole picture, and the worst
// 40 x 40 tile, so that a missing button fails although it hardly moves the mean.
import { readFileSync } from "node:fs";
import { inflateSync } from "node:zlib";

export const kMaxMeanDifference = 4.0;
export const kMaxTileDifference = 16.0;
const kTile = 40;

// 8-bit greyscale, RGB or RGBA, not interlaced: what libpng and Chromium write.
export function decodePng(bytes) {
  if (bytes.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG file");
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (pos < bytes.length) {
    const len = bytes.readUInt32BE(pos);
    const type = bytes.toString("latin1", pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + len);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = { 0: 1, 2: 3, 6: 4 }[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (depth ${depth}, colour type ${colour}, interlace ${interlace})`);
    } else if (type === "IDAT") {
      data.push(body);
    } else if (type === "IEND") {
      break;
    }
    pos += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = px.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? px.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else if (filter !== 0) throw new Error(`bad PNG filter ${filter}`);
      out[i] = v & 0xff;
    }
  }
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0, j = 0; i < px.length; i += channels, j += 3) {
    rgb[j] = px[i];
    rgb[j + 1] = px[channels === 1 ? i : i + 1];
    rgb[j + 2] = px[channels === 1 ? i : i + 2];
  }
  return { width, height, rgb };
}

export function readPng(path) {
  return decodePng(readFileSync(path));
}

export function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.rgb.length; i++) sum += Math.abs(a.rgb[i] - b.rgb[i]);
  return sum / a.rgb.length;
}

export function worstTileDifference(a, b) {
  let worst = 0;
  for (let ty = 0; ty < a.height; ty += kTile)
    for (let tx = 0; tx < a.width; tx += kTile) {
      let sum = 0, n = 0;
      for (let y = ty; y < Math.min(ty + kTile, a.height); y++)
        for (let x = tx; x < Math.min(tx + kTile, a.width); x++)
          for (let c = 0; c < 3; c++, n++) {
            const i = (y * a.width + x) * 3 + c;
            sum += Math.abs(a.rgb[i] - b.rgb[i]);
          }
      worst = Math.max(worst, sum / n);
    }
  return worst;
}

// A blank or one-colour picture has no spread.
export function spread(img) {
  let mean = 0, sq = 0;
  for (const v of img.rgb) mean += v;
  mean /= img.rgb.length;
  for (const v of img.rgb) sq += (v - mean) * (v - mean);
  return Math.sqrt(sq / img.rgb.length);
}
