// The page measured in headless Chromium (scripts/web-bench.sh runs it after building):
//   load    a fresh visit (empty cache and storage) until the title is on screen, LOADS times
//   size    what that visit transferred, raw and as gzip -9 would send it; what the sounds add
//           at the first click and the music when each track is first played
//   idle    the title left alone for IDLE_SECONDS: module frames and the timer handlers they
//           ran, canvas drawing calls,
//           the page's main thread busy and every Chromium process's CPU
//   play    course 1, START and a launch, then the pointer swept to and fro for PLAY_SECONDS
//           with a click every few seconds (it launches a lost ball): each frame that ran a
//           tick, from the module call (the due ticks and their drawing) to the mirror brought
//           up to date, p50/p99/max
// Every line ends with the machine's load averages as it was measured. A benchmark, never a
// test: it prints figures and fails only if the page does not work.
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchChromium, serve, webDir } from '../../tests/web/site.mjs';

const loads = Number(process.env.LOADS ?? 5);
const idleSeconds = Number(process.env.IDLE_SECONDS ?? 10);
const playSeconds = Number(process.env.PLAY_SECONDS ?? 20);
const screenshot = process.env.SCREENSHOT;  // a PNG of the window in play, when named

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];

// Raw and gzip -9 bytes of the files named.
function sizes(files) {
  let raw = 0;
  let gzip = 0;
  for (const file of files) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }
  return { count: files.length, raw, gzip };
}

// CPU time (utime + stime, in clock ticks) of a process and all its descendants.
function treeTicks(root) {
  const stats = readdirSync('/proc').filter((n) => /^\d+$/.test(n)).flatMap((pid) => {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      return [{ pid: Number(pid), ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) }];
    } catch {
      return [];
    }
  });
  const inTree = new Set([root]);
  for (let grew = true; grew;) {
    grew = false;
    for (const s of stats) {
      if (!inTree.has(s.pid) && inTree.has(s.ppid)) {
        inTree.add(s.pid);
        grew = true;
      }
    }
  }
  return stats.filter((s) => inTree.has(s.pid)).reduce((sum, s) => sum + s.ticks, 0);
}

const served = [];
const server = await serve((file) => served.push(file));
const chromium = await launchChromium();
const address = `http://127.0.0.1:${server.address().port}/`;

// A fresh visit: its own context, so nothing is cached and the storage is empty.
async function visit() {
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
  await page.setViewport({ width: 800, height: 600 });
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((_, observer) => {
      if (!document.querySelector('[data-name="c1_b"]')) return;
      observer.disconnect();
      requestAnimationFrame(() => { window.titleShown = performance.now(); });
    }).observe(document, { childList: true, subtree: true });
  });
  served.length = 0;
  await page.goto(address);
  await page.waitForFunction(() => window.titleShown, { timeout: 30000 });
  const ms = await page.evaluate(() => window.titleShown);
  return { context, page, errors, ms, files: [...served] };
}

try {
  // load and size
  const times = [];
  let first;
  for (let i = 0; i < loads; i++) {
    const v = await visit();
    times.push(v.ms);
    if (i === 0) first = v;
    else await v.context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`load to title (${loads} fresh visits): median ${times[loads >> 1].toFixed(0)} ms,` +
    ` max ${times[loads - 1].toFixed(0)} ms (target 1500)   [load ${load()}]`);
  const page = sizes(first.files);
  console.log(`first visit: ${page.count} files, ${kib(page.raw)} raw, ${kib(page.gzip)} gzip -9` +
    ' (target 3072 KiB)');
  const inFolder = (folder, ext) => readdirSync(path.join(webDir, folder))
    .filter((n) => n.endsWith(ext)).map((n) => path.join(webDir, folder, n));
  const sounds = sizes(inFolder('snd', '.wav'));
  console.log(`sounds, fetched at the first click: ${sounds.count} files, ${kib(sounds.raw)} raw,` +
    ` ${kib(sounds.gzip)} gzip -9`);
  const tracks = inFolder('music', '.opus').map((f) => readFileSync(f).length);
  console.log(`music, each track when first played: ${tracks.length} files, ` +
    `${kib(tracks.reduce((a, b) => a + b, 0))} in all, ${kib(Math.min(...tracks))} to ` +
    `${kib(Math.max(...tracks))} a track (Opus: gzip takes off nothing)`);

  // idle at the title
  const { page: title } = first;
  await sleep(2000);
  await title.evaluate(() => {
    window.idle = { frames: 0, handlers: 0, draws: 0 };
    const frame = Module._zb_frame;
    Module._zb_frame = (now) => {
      const ran = frame(now);
      window.idle.frames++;
      window.idle.handlers += ran;
      return ran;
    };
    for (const name of ['fillRect', 'text']) {
      const draw = Module.field[name];
      Module.field[name] = function (...args) { window.idle.draws++; return draw.apply(this, args); };
    }
  });
  const cdp = await title.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => Object.fromEntries(
    (await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value])).TaskDuration;
  const pid = chromium.browser.process().pid;
  const busyBefore = await busy();
  const ticksBefore = treeTicks(pid);
  await sleep(idleSeconds * 1000);
  const busyShare = (await busy() - busyBefore) / idleSeconds;
  const cpuShare = (treeTicks(pid) - ticksBefore) / 100 / idleSeconds;
  const idle = await title.evaluate(() => window.idle);
  console.log(`title left alone ${idleSeconds} s: ${idle.frames} module frames running` +
    ` ${idle.handlers} timer handlers, ${idle.draws}` +
    ` canvas drawing calls, page's main thread busy ${(100 * busyShare).toFixed(1)} %,` +
    ` all Chromium processes ${(100 * cpuShare).toFixed(1)} % of a core   [load ${load()}]`);

  // play
  await title.click('[data-name="c1_b"]');
  await title.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
  await title.click('[data-name="start"]');
  const box = await (await title.$('#field')).boundingBox();
  await title.mouse.move(box.x + 200, box.y + 380);
  await title.evaluate(() => {
    window.frameTimes = [];
    let began = 0;
    const frame = Module._zb_frame;
    Module._zb_frame = (now) => {
      began = performance.now();
      const ran = frame(now);
      if (!ran) began = 0;  // no tick was due: the mirror is not brought up to date
      return ran;
    };
    const update = mirror.update;
    mirror.update = function () {
      update.call(this);
      if (began) window.frameTimes.push(performance.now() - began);
      began = 0;
    };
  });
  const start = Date.now();
  let shot = false;
  for (let step = 0; Date.now() - start < playSeconds * 1000; step++) {
    if (step % 60 === 0) {
      await title.mouse.down({ button: 'left' });
      await title.mouse.up({ button: 'left' });
    }
    const x = 40 + Math.abs(((step * 7) % 640) - 320);
    await title.mouse.move(box.x + x, box.y + 380);
    if (screenshot && !shot && Date.now() - start > 3000) {
      await (await title.$('#window')).screenshot({ path: screenshot });
      shot = true;
    }
    await sleep(16);
  }
  const frames = (await title.evaluate(() => window.frameTimes)).sort((a, b) => a - b);
  console.log(`tick and frame in play (${frames.length} frames, ${playSeconds} s): ` +
    `p50 ${percentile(frames, 0.5).toFixed(2)} ms, p99 ${percentile(frames, 0.99).toFixed(2)} ms,` +
    ` max ${frames[frames.length - 1].toFixed(2)} ms (target p99 2)   [load ${load()}]`);
  if (first.errors.length) throw new Error(`the page said: ${first.errors.join('; ')}`);
} finally {
  await chromium.close();
  server.close();
}
