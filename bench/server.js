'use strict';
// Content server against nginx, both serving the same folder over loopback in the same run:
// requests per second and median latency (wrk, keep-alive) for a small file and a 2 MB file
// of an installed copy (read from disk per request by both), and for the loader page, which
// the launcher serves from its compiled-in tree;
// then the launcher's time from process start to a listening socket and its resident memory
// while serving. Ratios (ours / nginx) are printed last.
// Needs Debian's nginx and wrk. Run inside a private network namespace:
//   unshare -n bash -c 'ip link set lo up && node bench/server.js [seconds]'
const { spawn, spawnSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');

const EXE = path.join(__dirname, '..', 'build', 'Belgrin-Pelmira');
const SECONDS = Number(process.argv[2]) || 5;
const NGINX_PORT = 47480;

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pelmira-bench-'));
const data = path.join(dir, 'veri', 'Belgrin', 'Pelmira');
const www = path.join(data, 'www');

// The launcher serves an installed newer copy from the data folder: the same files nginx
// gets, read from disk per request by both.
function prepare() {
  fs.mkdirSync(www, { recursive: true });
  fs.writeFileSync(path.join(data, 'surum.txt'), '9.9.9\n');
  fs.writeFileSync(path.join(www, 'index.html'), '<!doctype html><title>Pelmira</title>');
  fs.writeFileSync(path.join(www, 'paket.js'), 'var QX_PAKET = { "tur": "sinif" };\n');
  fs.writeFileSync(path.join(www, 'kucuk.js'), 'var x = ' + JSON.stringify('a'.repeat(1000)) + ';\n');
  fs.writeFileSync(path.join(www, 'buyuk.bin'), crypto.randomBytes(2 * 1024 * 1024));
  // nginx also gets the loader page, which the launcher serves from its compiled-in copy.
  fs.copyFileSync(path.join(__dirname, '..', 'www', 'yukle.html'), path.join(www, 'yukle.html'));
  fs.copyFileSync(path.join(__dirname, '..', 'www', 'xlsx.js'), path.join(www, 'xlsx.js'));
  // 100 MB, written in pieces so the bench itself stays small.
  const fd = fs.openSync(path.join(www, 'cok-buyuk.bin'), 'w');
  const piece = crypto.randomBytes(1024 * 1024);
  for (let i = 0; i < 100; i++) fs.writeSync(fd, piece);
  fs.closeSync(fd);
}

// Opens n connections that each send `request` and then neither read nor close.
function stallers(port, n, request) {
  return Promise.all(Array.from({ length: n }, () => new Promise((resolve) => {
    const s = net.connect(port, '127.0.0.1', () => { s.write(request); resolve(s); });
    s.on('error', () => resolve(s));
    s.pause();
  })));
}

// Milliseconds the probe takes while the server is under load (0 for nginx, which has none).
async function probeMs(port) {
  const t = process.hrtime.bigint();
  const r = await fetch(`http://127.0.0.1:${port}/__ok_ping`).catch(() => null);
  if (r) await r.text();
  return Number(process.hrtime.bigint() - t) / 1e6;
}

// The three memory attacks, each against a fresh server: resident memory before and while
// the attack stands, and how long the probe takes meanwhile.
async function attacks(start, port0) {
  const host = (port) => `Host: 127.0.0.1:${port}\r\n`;
  const list = [
    ['200 x 1 MB request body, stalled', 200,
      (port) => `POST /kucuk.js HTTP/1.1\r\n${host(port)}Content-Length: 1048576\r\n\r\n` + 'x'.repeat(1024 * 1024)],
    ['200 x unread two-range xlsx.js', 200,
      (port) => `GET /xlsx.js HTTP/1.1\r\n${host(port)}Range: bytes=0-400000,500000-900000\r\n\r\n`],
    ['20 x unread 100 MB file', 20,
      (port) => `GET /cok-buyuk.bin HTTP/1.1\r\n${host(port)}Range: bytes=0-\r\n\r\n`],
  ];
  const out = [];
  for (const [name, n, request] of list) {
    const srv = await start();
    const before = rssKiB(srv.pid);
    const socks = await stallers(srv.port, n, request(srv.port));
    await new Promise((r) => setTimeout(r, 2000));
    const during = rssKiB(srv.pid);
    const ms = srv.probe ? await probeMs(srv.port) : 0;
    for (const s of socks) s.destroy();
    await srv.stop();
    out.push({ name, before, during, ms });
  }
  return out;
}

function nginxConf() {
  const conf = path.join(dir, 'nginx.conf');
  fs.writeFileSync(conf, `
daemon off;
master_process off;
worker_processes 1;
user root;
pid ${dir}/nginx.pid;
error_log ${dir}/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  client_body_temp_path ${dir}/ngx-body;
  proxy_temp_path ${dir}/ngx-proxy;
  fastcgi_temp_path ${dir}/ngx-fcgi;
  uwsgi_temp_path ${dir}/ngx-uwsgi;
  scgi_temp_path ${dir}/ngx-scgi;
  types { text/javascript js; text/html html; }
  default_type application/octet-stream;
  server {
    listen 127.0.0.1:${NGINX_PORT};
    root ${www};
    add_header Cache-Control no-store;
    add_header X-Content-Type-Options nosniff;
  }
}
`);
  return conf;
}

function waitPort(port, ms = 10000) {
  const until = Date.now() + ms;
  return new Promise((resolve, reject) => {
    const tryOnce = () => {
      const s = net.connect(port, '127.0.0.1', () => { s.destroy(); resolve(); });
      s.on('error', () => {
        if (Date.now() > until) reject(new Error('port ' + port + ' never opened'));
        else setTimeout(tryOnce, 20);
      });
    };
    tryOnce();
  });
}

// wrk's "Requests/sec" and the 50% latency line, in ms.
function wrk(url) {
  const r = spawnSync('wrk', ['-t1', '-c16', `-d${SECONDS}s`, '--latency', url], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error('wrk failed: ' + r.stderr);
  const rps = Number(/Requests\/sec:\s+([\d.]+)/.exec(r.stdout)[1]);
  const m = /^\s+50%\s+([\d.]+)(us|ms|s)\s*$/m.exec(r.stdout);
  const scale = { us: 0.001, ms: 1, s: 1000 }[m[2]];
  const errors = /Non-2xx or 3xx responses: (\d+)/.exec(r.stdout);
  if (errors) throw new Error(url + ': ' + errors[1] + ' failed answers');
  return { rps, p50: Number(m[1]) * scale };
}

function startLauncher(base = path.join(dir, 'veri')) {
  const started = process.hrtime.bigint();
  const child = spawn(EXE, ['sunucu'], {
    env: { ...process.env, LOCALAPPDATA: base },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    child.stdout.once('data', (d) => {
      const port = Number(/:(\d+)\//.exec(String(d))[1]);
      waitPort(port).then(() => {
        resolve({ child, port, startMs: Number(process.hrtime.bigint() - started) / 1e6 });
      }, reject);
    });
    child.on('error', reject);
  });
}

// The reference for the start time: a trivial program started and heard from the same way,
// so that what the machine spends on starting any process is seen next to ours.
function startEcho() {
  const started = process.hrtime.bigint();
  const child = spawn('/bin/echo', ['http://127.0.0.1:0/'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.stdout.once('data', () => resolve(Number(process.hrtime.bigint() - started) / 1e6));
    child.on('error', reject);
  });
}

function rssKiB(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
const stop = (child) => new Promise((r) => { child.once('exit', r); child.kill(); });

async function main() {
  if (!fs.existsSync(EXE)) throw new Error('build the launcher first (tools/build.sh)');
  prepare();

  const starts = [], echoes = [];
  for (let i = 0; i < 15; i++) {
    const l = await startLauncher();
    starts.push(l.startMs);
    await stop(l.child);
    echoes.push(await startEcho());
  }

  const ours = await startLauncher();
  const builtin = await startLauncher(path.join(dir, 'bos'));
  const nginx = spawn('nginx', ['-c', nginxConf(), '-p', dir], { stdio: 'inherit' });
  await waitPort(NGINX_PORT);

  const rows = [];
  const cases = [['kucuk.js', ours], ['buyuk.bin', ours], ['yukle.html', builtin]];
  for (const [file, server] of cases) {
    // Alternate the two servers, twice each, and keep the better run of each.
    const a = [], b = [];
    for (let round = 0; round < 2; round++) {
      a.push(wrk(`http://127.0.0.1:${server.port}/${file}`));
      b.push(wrk(`http://127.0.0.1:${NGINX_PORT}/${file}`));
    }
    const best = (runs) => runs.reduce((x, y) => (y.rps > x.rps ? y : x));
    rows.push({ file: file + (server === builtin ? ' (gömülü)' : ''), ours: best(a), nginx: best(b) });
  }
  const rss = rssKiB(ours.child.pid);
  const nginxRss = rssKiB(nginx.pid);
  await stop(ours.child);
  await stop(builtin.child);
  await stop(nginx);

  const oursUnder = await attacks(async () => {
    const l = await startLauncher();
    return { pid: l.child.pid, port: l.port, probe: true, stop: () => stop(l.child) };
  });
  const nginxUnder = await attacks(async () => {
    const n = spawn('nginx', ['-c', nginxConf(), '-p', dir], { stdio: 'inherit' });
    await waitPort(NGINX_PORT);
    return { pid: n.pid, port: NGINX_PORT, probe: false, stop: () => stop(n) };
  });
  fs.rmSync(dir, { recursive: true, force: true });

  const f = (x, d = 0) => x.toFixed(d);
  console.log(`wrk: 1 thread, 16 keep-alive connections, ${SECONDS} s per run, best of 2`);
  for (const r of rows) {
    console.log(`${r.file.padEnd(21)} ours  ${f(r.ours.rps).padStart(8)} req/s  median ${f(r.ours.p50, 2)} ms`);
    console.log(`${''.padEnd(21)} nginx ${f(r.nginx.rps).padStart(8)} req/s  median ${f(r.nginx.p50, 2)} ms`);
  }
  console.log(`start to listening socket: median ${f(median(starts), 1)} ms (15 starts); ` +
    `/bin/echo started and heard the same way: median ${f(median(echoes), 1)} ms; ` +
    `difference ${f(median(starts) - median(echoes), 1)} ms`);
  console.log(`resident memory while serving: ours ${rss} KiB, nginx worker ${nginxRss} KiB`);
  for (let i = 0; i < oursUnder.length; i++) {
    const o = oursUnder[i], n = nginxUnder[i];
    console.log(`attack ${o.name.padEnd(34)} ours ${o.before} -> ${o.during} KiB (probe ${f(o.ms, 1)} ms), ` +
      `nginx ${n.before} -> ${n.during} KiB`);
  }
  for (const r of rows) {
    console.log(`ratio ${r.file}: throughput ours/nginx ${f(r.ours.rps / r.nginx.rps, 2)}, ` +
      `median latency ours/nginx ${f(r.ours.p50 / r.nginx.p50, 2)}`);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
