// The player's records in the browser: kept in IndexedDB across reloads, handed over as a tar
// laid out like the desktop's records folder, and taken back from such a tar or from a desktop
// my.dat or 成績.txt, checked with the game's own readers first.
//
//   node --test tests/web/          (the page built first: scripts/web.sh build)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdir, mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { addressOf, launchChromium, openPage, serve, webDir } from './site.mjs';

let server;
let chromium;
let scratch;

before(async () => {
  server = await serve();
  chromium = await launchChromium();
  scratch = await mkdtemp(path.join(tmpdir(), 'zb-records-'));
});

after(async () => {
  await chromium?.close();
  server?.close();
  await rm(scratch, { recursive: true, force: true });
});

// Record files as the desktop writes them: CR LF lines, headings in Shift-JIS ("■" 0x81 0xA1).
const crlf = (lines) => Buffer.from(lines.map((l) => `${l}\r\n`).join(''), 'latin1');
const progress = (music, courses = 0) => crlf([courses, 0, 0, 0, 0, 0, 0, 0, 0, 0, music]);
const firstCourseScore = (score) => Buffer.concat([Buffer.from([0x81, 0xa1]),
  crlf([`FIRST CORSE`, score, ...Array(34).fill(' ')])]);

// A desktop's records folder (name -> bytes) as files, and as the tar its player would make.
async function desktopFolder(name, files) {
  const folder = path.join(scratch, name);
  for (const [file, bytes] of Object.entries(files)) {
    await mkdir(path.dirname(path.join(folder, file)), { recursive: true });
    await writeFile(path.join(folder, file), bytes);
  }
  const tar = path.join(scratch, `${name}.tar`);
  execFileSync('tar', ['-cf', tar, '-C', folder, '.']);
  execFileSync('gzip', ['-k', tar]);
  return { folder, tar, gzipped: `${tar}.gz` };
}

// Every file of the page's records folder, by its place in it.
const recordsOf = (page) => page.evaluate(() => Object.fromEntries([...records.filesNow()].map(
  ([file]) => [file.slice('/records/'.length), Array.from(Module.FS.readFile(file))])));
const bytesOf = (files) => Object.fromEntries(
  Object.entries(files).map(([name, bytes]) => [name, Array.from(bytes)]));

const caption = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (e) => e.textContent);

// Every message the page shows, from the module and from its own script.
const collectMessages = (page) => page.evaluate(() => {
  window.messages = [];
  if (window.collecting) return;
  window.collecting = true;
  const show = showError;
  window.showError = Module.showError = (message) => {
    messages.push(message);
    show(message);
  };
});

async function pick(page, input, file) {
  await (await page.$(input)).uploadFile(file);
}

// Loads records that the page accepts: it starts the game afresh on them.
async function loadAccepted(page, file) {
  const restarted = page.waitForNavigation({ waitUntil: 'load' });
  await pick(page, '#records-load', file);
  await restarted;
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
}

async function chooseFirstCourse(page) {
  await page.click('[data-name="c1_b"]');
  await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
}

test("a desktop's gzipped records load; a reload keeps them and the music switch", async () => {
  // What the desktop's saves may leave beside the records is passed over.
  const desktop = await desktopFolder('desktop', {
    'dat/my.dat': progress(1), '成績.txt': firstCourseScore(4321),
    'dat/my.dat.damaged': Buffer.from([0, 1, 2]), '成績.txt.tmp4242': crlf(['cut off']) });
  const { page, context } = await openPage(chromium.browser, server);
  await loadAccepted(page, desktop.gzipped);
  assert.deepEqual(await recordsOf(page), bytesOf({
    'dat/my.dat': progress(1), '成績.txt': firstCourseScore(4321) }));

  await chooseFirstCourse(page);
  await page.waitForFunction(() =>
    document.querySelector('[data-name="hi_l"]').textContent === '4321p.');
  const musicOn = await caption(page, 'music_b');
  await page.click('[data-name="music_b"]');
  await page.waitForFunction((on) =>
    document.querySelector('[data-name="music_b"]').textContent !== on, {}, musicOn);
  const musicOff = await caption(page, 'music_b');

  // A reload closes the game as closing its window does, and the next visit reads what it saved.
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  assert.equal(await caption(page, 'music_b'), musicOff);
  assert.deepEqual((await recordsOf(page))['dat/my.dat'], Array.from(progress(0)));
  await chooseFirstCourse(page);
  await page.waitForFunction(() =>
    document.querySelector('[data-name="hi_l"]').textContent === '4321p.');
  await context.close();
});

test('a desktop my.dat or 成績.txt picked alone replaces only itself', async () => {
  const cases = [
    { name: 'my.dat', bytes: progress(0), place: 'dat/my.dat', other: '成績.txt' },
    { name: '成績.txt', bytes: firstCourseScore(77), place: '成績.txt', other: 'dat/my.dat' },
  ];
  for (const c of cases) {
    const { page, context } = await openPage(chromium.browser, server);
    const before = await recordsOf(page);
    const file = path.join(scratch, 'alone', c.name);
    await mkdir(path.dirname(file), { recursive: true });
    await writeFile(file, c.bytes);
    await loadAccepted(page, file);
    const after = await recordsOf(page);
    assert.deepEqual(after[c.place], Array.from(c.bytes), c.name);
    assert.deepEqual(after[c.other], before[c.other], `${c.name} leaves ${c.other}`);
    await context.close();
  }
});

test('downloaded records are the records folder as a tar, and load into another browser', async () => {
  const course = await readFile(path.resolve(import.meta.dirname, '../../content/stages/course1.stages'));
  const desktop = await desktopFolder('moving', {
    'dat/my.dat': progress(0),
    '成績.txt': firstCourseScore(950),
    'course-records/00000000000000aa.txt': crlf([120, 'C', 'mine', 'courses/mine.stages']),
    'courses/mine.stages': course,
  });
  const downloads = path.join(scratch, 'downloads');
  await mkdir(downloads, { recursive: true });
  const from = await chromium.browser.createBrowserContext({
    downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  const page = await from.newPage();
  await page.goto(addressOf(server), { waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  await loadAccepted(page, desktop.tar);
  const kept = await recordsOf(page);

  await page.click('#records-download');
  const tar = path.join(downloads, 'zelvon-block-records.tar');
  for (let i = 0; i < 100 && !(await readdir(downloads)).includes('zelvon-block-records.tar'); i++) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const { parseTar } = await import(path.join(webDir, 'nanotar.mjs'));
  const entries = parseTar(new Uint8Array(await readFile(tar)));
  assert.deepEqual(Object.fromEntries(entries.map((e) => [e.name, Array.from(e.data)])), kept);
  // The folder of a desktop player, unpacked by its own tar, holds the same files.
  const unpacked = path.join(scratch, 'unpacked');
  await mkdir(unpacked, { recursive: true });
  execFileSync('tar', ['-xf', tar, '-C', unpacked]);
  assert.deepEqual(await readFile(path.join(unpacked, '成績.txt')), firstCourseScore(950));

  const other = await openPage(chromium.browser, server);
  await loadAccepted(other.page, tar);
  assert.deepEqual(await recordsOf(other.page), kept);
  await other.context.close();
  await from.close();
});

test('a file that is no record of the game is refused with one message and changes nothing',
  async () => {
    const notATar = path.join(scratch, 'refused', 'records.tar');
    await mkdir(path.dirname(notATar), { recursive: true });
    await writeFile(notATar, Buffer.from('these are no records, only words\n'.repeat(40)));
    const extra = await desktopFolder('extra', {
      'dat/my.dat': progress(1, 3), 'notes/todo.txt': crlf(['clear course 4']) });
    const picture = path.join(scratch, 'refused', '成績.txt');
    // The head of a JPEG picture given the record's name.
    await writeFile(picture, Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 0x10, 0x4a, 0x46, 0x49, 0x46,
      0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0xff, 0xdb, 0, 0x43, 0, 8, 6, 6, 7, 6, 5, 8]));
    const word = path.join(scratch, 'refused', 'my.dat');
    await writeFile(word, crlf([1, 0, 'three', 0, 0, 0, 0, 0, 0, 0, 1]));
    const badScore = await desktopFolder('bad-score', {
      'dat/my.dat': progress(0), '成績.txt': crlf(['FIRST CORSE', 'many']) });
    const other = path.join(scratch, 'refused', 'notes.txt');
    await writeFile(other, 'a note\n');

    const cases = [
      { file: notATar, message: /^records\.tar is no tar of records/ },
      { file: extra.tar, message: /^notes\/todo\.txt is no record of this game/ },
      { file: picture, message: /^成績\.txt holds bytes that are no text/ },
      { file: word, message: /^dat\/my\.dat: line 3/ },
      { file: badScore.tar, message: /^成績\.txt: line 2/ },
      { file: other, message: /^notes\.txt is no record of this game/ },
    ];
    const { page, context } = await openPage(chromium.browser, server);
    const before = await recordsOf(page);
    await page.evaluate(() => { window.stayed = true; });
    for (const c of cases) {
      await collectMessages(page);
      await pick(page, '#records-load', c.file);
      await page.waitForFunction(() => messages.length > 0);
      // Anything more the load would do has happened by the time the page answers again.
      await page.evaluate(() => records.saving);
      const shown = await page.evaluate(() => messages);
      assert.equal(shown.length, 1, `${path.basename(c.file)}: ${shown}`);
      assert.match(shown[0], c.message);
      assert.ok(await page.evaluate(() => window.stayed), 'the game goes on');
      assert.deepEqual(await recordsOf(page), before, path.basename(c.file));
    }
    await context.close();
  });

test('a save the browser does not keep is one message naming its files', async () => {
  const { page, context } = await openPage(chromium.browser, server);
  await collectMessages(page);
  await page.evaluate(() => {
    const sync = Module.FS.syncfs;
    Module.FS.syncfs = (populate, done) =>
      (populate ? sync(populate, done) : done(new Error('the disk is full')));
  });
  const course = path.join(scratch, 'unkept', 'mine.stages');
  await mkdir(path.dirname(course), { recursive: true });
  await writeFile(course, await readFile(
    path.resolve(import.meta.dirname, '../../content/stages/course1.stages')));
  await pick(page, '#course-open', course);

  // The game goes on with the course chosen; only the browser's storage missed it.
  await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
  const shown = await page.evaluate(() => messages);
  assert.equal(shown.length, 1, String(shown));
  assert.match(shown[0], /courses\/mine\.stages/);
  assert.match(shown[0], /the disk is full/);
  await context.close();
});
