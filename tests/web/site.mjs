// The built page served from this machine only, and Debian's headless Chromium to open it in:
// what the page's tests and its benchmark share.
import { readFile, mkdtemp, rm } from 'node:fs/promises';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const webDir = process.env.ZB_WEB_DIR ?? path.resolve(import.meta.dirname, '../../build/web');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.wav': 'audio/wav', '.opus': 'audio/ogg' };

// Serves webDir on a free port of 127.0.0.1; `served` gets the path of every file sent.
export function serve(served = () => {}) {
  const server = createServer(async (request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(webDir, name === '/' ? 'index.html' : path.normalize(name));
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
      served(file);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export const addressOf = (server) => `http://127.0.0.1:${server.address().port}/`;

// Headless Chromium with a profile of its own, removed by close().
export async function launchChromium(extraArgs = []) {
  const profile = await mkdtemp(path.join(tmpdir(), 'zb-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', ...extraArgs],
  });
  return {
    browser,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

// A page of its own (fresh storage) with the errors of its console collected.
export async function openPage(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => ['error', 'warning'].includes(m.type()) && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(addressOf(server), { waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  return { page, errors, context };
}
