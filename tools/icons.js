#!/usr/bin/env node
'use strict';
// Renders the program icon from launcher/res/pelmira.svg:
//   launcher/res/icon-<n>.png  for n = 256, 64, 48, 32, 16 (the Windows icon sizes)
//   launcher/res/pelmira.ico   those five PNGs packed as one icon file
//   www/icon-192.png, www/icon-512.png  for the web manifest
// Needs ImageMagick with an SVG renderer, so the results are committed and the build only
// reads them. Run again after changing the SVG.
//
// "icons.js --hicolor DIR" instead renders the freedesktop icon theme sizes into
// DIR/<n>x<n>/apps/pelmira.png (plus DIR/scalable/apps/pelmira.svg) for the Debian package;
// those are build products and never committed.
//
// The SVG is drawn on a 16-unit grid; rendering once at 1024 px and averaging whole blocks
// (box filter) keeps the grid edges sharp at every smaller size.

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '..');
const res = path.join(root, 'launcher', 'res');
const svg = path.join(res, 'pelmira.svg');
const ICO_SIZES = [256, 64, 48, 32, 16];
const WEB_SIZES = [192, 512];

function convert(args) {
  execFileSync('convert', args, { stdio: ['ignore', 'ignore', 'inherit'] });
}

// PNG header fields we rely on: 8-bit RGBA (colour type 6), square, the wanted size.
function checkPng(file, size) {
  const b = fs.readFileSync(file);
  const sig = '89504e470d0a1a0a';
  if (b.subarray(0, 8).toString('hex') !== sig || b.toString('latin1', 12, 16) !== 'IHDR') {
    throw new Error(`${file}: not a PNG`);
  }
  const w = b.readUInt32BE(16), h = b.readUInt32BE(20), depth = b[24], type = b[25];
  if (w !== size || h !== size || depth !== 8 || type !== 6) {
    throw new Error(`${file}: ${w}x${h} depth ${depth} type ${type}, want ${size}x${size} RGBA`);
  }
  return b;
}

// An .ico file: ICONDIR, one ICONDIRENTRY per image, then the PNG streams themselves.
// Width/height 0 in an entry means 256.
function packIco(pngs) {
  const head = Buffer.alloc(6 + 16 * pngs.length);
  head.writeUInt16LE(0, 0);
  head.writeUInt16LE(1, 2);
  head.writeUInt16LE(pngs.length, 4);
  let offset = head.length;
  pngs.forEach(({ size, data }, i) => {
    const e = 6 + 16 * i;
    head[e] = size >= 256 ? 0 : size;
    head[e + 1] = size >= 256 ? 0 : size;
    head[e + 2] = 0; // no palette
    head[e + 3] = 0;
    head.writeUInt16LE(1, e + 4); // planes
    head.writeUInt16LE(32, e + 6); // bits per pixel
    head.writeUInt32LE(data.length, e + 8);
    head.writeUInt32LE(offset, e + 12);
    offset += data.length;
  });
  return Buffer.concat([head, ...pngs.map((p) => p.data)]);
}

// Calls fn(render) with render(size, outFile) -> PNG bytes, all sizes taken from one large
// rendering of the SVG.
function withRenderer(fn) {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-icons-'));
  try {
    const big = path.join(tmp, 'icon-1024.png');
    // The renderer counts 96 px per inch: 384 dpi turns the 256-unit drawing into 1024 px.
    convert(['-background', 'none', '-density', '384', svg, '+repage', `PNG32:${big}`]);
    checkPng(big, 1024);
    // -strip keeps the files byte-stable between runs (no time stamps).
    return fn((size, out) => {
      convert([big, '-filter', 'box', '-resize', `${size}x${size}`, '+repage', '-strip', `PNG32:${out}`]);
      return checkPng(out, size);
    });
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
}

function main() {
  withRenderer((render) => {
    const pngs = ICO_SIZES.map((size) => ({ size, data: render(size, path.join(res, `icon-${size}.png`)) }));
    fs.writeFileSync(path.join(res, 'pelmira.ico'), packIco(pngs));
    for (const size of WEB_SIZES) render(size, path.join(root, 'www', `icon-${size}.png`));
  });
}

// The sizes desktop menus and docks ask an icon theme for.
const HICOLOR_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512];

function hicolor(dir) {
  withRenderer((render) => {
    for (const size of HICOLOR_SIZES) {
      const apps = path.join(dir, `${size}x${size}`, 'apps');
      fs.mkdirSync(apps, { recursive: true });
      render(size, path.join(apps, 'pelmira.png'));
    }
  });
  const scalable = path.join(dir, 'scalable', 'apps');
  fs.mkdirSync(scalable, { recursive: true });
  fs.copyFileSync(svg, path.join(scalable, 'pelmira.svg'));
}

if (require.main === module) {
  const args = process.argv.slice(2);
  if (args[0] === '--hicolor' && args.length === 2) hicolor(path.resolve(args[1]));
  else if (args.length === 0) main();
  else {
    console.error('Kullanım: tools/icons.js [--hicolor KLASÖR]');
    process.exit(2);
  }
}
module.exports = { packIco, checkPng, HICOLOR_SIZES };
