// The web page played end to end in headless Chromium (Debian's), driven through its DevTools
// protocol: the page loads with no error in its console; a course, START, the mouse and a launch
// play a stage whose score and TIME run; the keys, the pause, the languages, the panels, the
// questions and the hover texts work as in the desktop window.
//
//   node --test tests/web/          (the page built first: scripts/web.sh build)
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { addressOf, launchChromium, serve, webDir } from './site.mjs';

let server;
let chromium;
let browser;

before(async () => {
  server = await serve();
  chromium = await launchChromium();
  browser = chromium.browser;
});

after(async () => {
  await chromium?.close();
  server?.close();
});

// A page of its own (fresh storage), at `query`, with the browser's languages `languages` when
// given and the errors of its console collected.
async function open({ query = '', languages } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => ['error', 'warning'].includes(m.type()) && errors.push(m.text()));
  page.on('pageerror', (e) => errors.push(String(e)));
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, languages);
  }
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(addressOf(server) + query, { waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  return { page, errors, close: () => context.close() };
}

const control = (page, name) =>
  page.$eval(`[data-name="${name}"]`, (e) => ({
    text: e.textContent,
    disabled: !!e.disabled,
    shown: e.getClientRects().length > 0,
    hint: e.title,
  }));

const textOf = async (page, name) => (await control(page, name)).text;

// Waits until the control's text is no longer `before`.
const changes = (page, name, before, timeout = 20000) => page.waitForFunction(
  (n, b) => document.querySelector(`[data-name="${n}"]`).textContent !== b,
  { timeout }, name, before);

async function startFirstCourse(page) {
  await page.click('[data-name="c1_b"]');
  await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
  await page.click('[data-name="start"]');
}

test('the page loads with no error and a course plays a stage with the mouse', async () => {
  const { page, errors, close } = await open();
  assert.equal((await control(page, 'start')).disabled, true, 'START waits for a course');
  await startFirstCourse(page);

  // The ball rests on the bar until the left button launches it; TIME counts the seconds and
  // the blocks it breaks score.
  const field = await page.$('#field');
  const box = await field.boundingBox();
  await page.mouse.move(box.x + 150, box.y + 380);
  await page.mouse.move(box.x + 200, box.y + 380, { steps: 5 });
  const timeBefore = await textOf(page, 'time_l');
  const scoreBefore = await textOf(page, 'score_l');
  await page.mouse.down({ button: 'left' });
  await page.mouse.up({ button: 'left' });
  await changes(page, 'time_l', timeBefore);
  await changes(page, 'score_l', scoreBefore);
  await page.screenshot({ path: path.join(webDir, '..', 'web-stage.png') });

  assert.deepEqual(errors, []);
  assert.equal(await page.$eval('#error-box', (e) => e.hidden), true, 'no error box');
  await close();
});

// Esc waits under the veil with TIME still; P plays on. Losing the focus and hiding the page
// wait too, and while the play waits a key press does nothing. Each round launches a fresh ball
// with ↑ and the first two end it with X (the third has no ball left to spend).
test('the keys launch and the play pauses by Esc, P, a lost focus and a hidden page', async () => {
  const { page, errors, close } = await open();
  await startFirstCourse(page);
  const veilShown = () => page.$eval('#veil', (e) => !e.hidden);
  await page.keyboard.press('Escape');
  assert.equal(await veilShown(), false, 'nothing waits without a ball in play');

  const away = {
    blur: () => window.dispatchEvent(new Event('blur')),
    hidden: () => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    },
  };
  const rounds = [['Escape', 'KeyP'], ['blur', 'Escape'], ['hidden', 'KeyP']];
  for (const [round, [pause, resume]] of rounds.entries()) {
    await page.keyboard.press('ArrowUp');
    if (away[pause]) {
      await page.evaluate(away[pause]);
    } else {
      await page.keyboard.press(pause);
    }
    assert.equal(await veilShown(), true, `${pause} pauses`);
    assert.equal(await page.$eval('#veil-title', (e) => e.textContent), 'PAUSE');
    const waiting = await textOf(page, 'time_l');
    const balls = await textOf(page, 'my_l');
    await page.keyboard.press('KeyX');  // an explosion would cost a ball
    await new Promise((resolve) => setTimeout(resolve, 1500));
    assert.equal(await textOf(page, 'time_l'), waiting, `TIME stands still after ${pause}`);
    assert.equal(await textOf(page, 'my_l'), balls, 'no key acts while the play waits');
    await page.keyboard.press(resume);
    assert.equal(await veilShown(), false, `${resume} plays on`);
    // The play goes on: TIME counts, or the ball runs out first and costs one.
    await page.waitForFunction((time, my) =>
      document.querySelector('[data-name="time_l"]').textContent !== time ||
      document.querySelector('[data-name="my_l"]').textContent !== my,
    { timeout: 20000 }, waiting, balls);
    if (round === rounds.length - 1) break;
    // The ball ends here, by X or by running out, so that the next round starts at rest.
    await page.keyboard.press('KeyX');
    await changes(page, 'my_l', balls);
  }
  assert.deepEqual(errors, []);
  await close();
});

// ALL CLEAR from the maintenance row makes the stage the course's last: NEXT ends the course
// on the result panel with its score and rank, and its OK saves the records and goes back to
// the selection.
test('NEXT after the last stage shows the result panel, and its OK saves', async () => {
  const { page, errors, close } = await open();
  const progress = () => page.evaluate(() => Array.from(Module.FS.readFile('/records/dat/my.dat')));
  const before = await progress();
  await startFirstCourse(page);
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowUp');
  await page.click('[data-name="Button9"]');  // ALL CLEAR
  await page.waitForFunction(() => !document.querySelector('[data-name="next_b"]').disabled);
  assert.equal((await control(page, 'end_rank_l')).shown, false);
  await page.click('[data-name="next_b"]');
  for (const name of ['end_clear_l', 'end_score_l', 'end_rank_l', 'Button5']) {
    assert.equal((await control(page, name)).shown, true, name);
  }
  assert.match(await textOf(page, 'end_rank_l'), /^[A-Z]+$/);
  // OK saves, and the window shows what follows once the browser has kept the save.
  await page.click('[data-name="Button5"]');
  await page.waitForFunction(
    () => document.querySelector('[data-name="end_rank_l"]').getClientRects().length === 0);
  assert.equal((await control(page, 'c1_b')).shown, true, 'back to the selection');
  assert.notDeepEqual(await progress(), before, 'the cleared course is saved');
  assert.deepEqual(errors, []);
  await close();
});

// The language of ?lang=, else the browser's first that the game speaks, else English.
test('the page speaks the language asked for, else the browser\'s', async () => {
  const cases = [
    { query: '?lang=ja', languages: ['en-US'], lang: 'ja', reset: '初期化' },
    { query: '?lang=en', languages: ['ja-JP'], lang: 'en', reset: 'RESET' },
    { query: '', languages: ['fr-FR', 'ja-JP', 'en'], lang: 'ja', reset: '初期化' },
    { query: '', languages: ['de-DE'], lang: 'en', reset: 'RESET' },
    { query: '?lang=xx', languages: ['ja'], lang: 'ja', reset: '初期化' },
  ];
  for (const c of cases) {
    const { page, errors, close } = await open(c);
    const label = `${c.query} ${c.languages}`;
    assert.equal(await page.evaluate(() => document.documentElement.lang), c.lang, label);
    assert.equal(await textOf(page, 'Button4'), c.reset, label);
    assert.deepEqual(errors, [], label);
    await close();
  }
});

// The maintenance row lies under the window's edge until Enter presses the hidden DEBUG MODE ON,
// which holds the keyboard's focus; the same key closes it again. 初期化 asks first, in the
// page's language: No leaves everything as it was, Yes erases and turns the music off.
test('Enter opens the maintenance row, and 初期化 asks its question before it erases', async () => {
  const { page, errors, close } = await open({ query: '?lang=ja' });
  const rowInView = () => page.evaluate(() => {
    const window = document.getElementById('window').getBoundingClientRect();
    return document.querySelector('[data-name="Button4"]').getBoundingClientRect().bottom <=
      window.bottom;
  });
  assert.equal(await rowInView(), false);
  await page.click('[data-name="c1_b"]');  // a click elsewhere leaves the focus where it was
  await page.keyboard.press('Enter');
  assert.equal(await rowInView(), true, 'Enter opens the row');
  await page.keyboard.press('Enter');
  assert.equal(await rowInView(), false, 'and closes it');
  await page.keyboard.press('Enter');
  assert.equal(await rowInView(), true);

  const questionShown = () => page.$eval('#question-box', (e) => !e.hidden);
  const progress = () => page.evaluate(() => Array.from(Module.FS.readFile('/records/dat/my.dat')));
  const before = await progress();
  const music = await textOf(page, 'music_b');

  await page.click('[data-name="Button4"]');
  assert.equal(await questionShown(), true);
  // The question as the Japanese catalogue has it.
  const asked = await page.evaluate(() =>
    Object.entries(language.texts).find(([key]) => key.startsWith('Question\u0004'))[1]);
  assert.equal(await page.$eval('#question-text', (e) => e.textContent), asked);
  assert.equal(await page.$eval('#question-no', (e) => e.textContent), 'いいえ');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'question-no',
    'a stray Enter answers No');
  await page.click('#question-no');
  assert.equal(await questionShown(), false);
  assert.deepEqual(await progress(), before);
  assert.equal(await textOf(page, 'music_b'), music);

  await page.click('[data-name="Button4"]');
  await page.click('#question-yes');
  assert.equal(await questionShown(), false);
  assert.notEqual(await textOf(page, 'music_b'), music, 'the music is turned off');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Button8',
    'the focus is back on DEBUG MODE ON');
  assert.deepEqual(errors, []);
  await close();
});

// Every course on record as cleared, as a player who has played them all: the progress file's
// ten values set (the music switch kept) and a high score of 0 for every course, then read again
// by a reload.
async function clearEveryCourse(page) {
  await page.evaluate(() => new Promise((resolve) => {
    const rewrite = (file, change) => {
      const lines = Array.from(Module.FS.readFile(file)).map((b) => String.fromCharCode(b))
        .join('').split('\r\n');
      change(lines);
      Module.FS.writeFile(file, Uint8Array.from(lines.join('\r\n'), (c) => c.charCodeAt(0)));
    };
    rewrite('/records/dat/my.dat', (lines) => {
      for (let i = 0; i < 10; i++) lines[i] = i === 0 ? '10' : '1';
    });
    rewrite('/records/成績.txt', (lines) => {
      for (let i = 1; i < 36; i += 2) lines[i] = '0';
    });
    // Kept as records loaded from elsewhere are: the reload reads them instead of saving the
    // game's own over them.
    records.replaced = true;
    Promise.resolve(records.keepIfChanged()).then(resolve);
  }));
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
}

// With every course cleared the selection's second page and its panels open; each goes back
// to the selection. The maker's note shows in the maintenance row. The pointer over a course
// describes it.
test('the panels open and close, and a course is described under the pointer', async () => {
  const { page, errors, close } = await open({ query: '?lang=en' });
  const description = await textOf(page, 'c_l');
  await page.hover('[data-name="c1_b"]');
  await changes(page, 'c_l', description, 5000);
  assert.match((await control(page, 'music_b')).hint, /\S/, 'a control shows its hint');

  assert.equal((await control(page, 'select2_b')).shown, false, 'locked for a new player');
  await clearEveryCourse(page);
  assert.equal((await control(page, 'select2_b')).shown, true, 'unlocked');
  // The music library is on the selection's second page, under the world.
  const panels = [
    { open: 'my_b', shows: 'Label9', back: 'Button2' },
    { open: 'grade_b', shows: 'grade_l', back: 'Button11' },
    { open: 'm_b', shows: 'm_list', back: 'Button3', page: 'select2_b' },
  ];
  for (const p of panels) {
    if (p.page) {
      const pageShown = () => control(page, p.open).then((c) => c.shown);
      assert.equal(await pageShown(), false, `${p.open} waits for its page`);
      await page.click(`[data-name="${p.page}"]`);
      assert.equal(await pageShown(), true, `${p.open} on its page`);
    }
    assert.equal((await control(page, p.shows)).shown, false, p.open);
    await page.click(`[data-name="${p.open}"]`);
    assert.equal((await control(page, p.shows)).shown, true, p.open);
    await page.click(`[data-name="${p.back}"]`);
    assert.equal((await control(page, p.shows)).shown, false, `${p.open} and back`);
  }
  // The maker's note takes the maintenance row's text line.
  await page.keyboard.press('Enter');
  const progressLine = await textOf(page, 'my_clear_l');
  await page.click('[data-name="Button1"]');
  assert.notEqual(await textOf(page, 'my_clear_l'), progressLine);
  assert.deepEqual(errors, []);
  await close();
});

test("a new player's records stay in the browser's storage across a reload", async () => {
  const { page, close } = await open();
  const recordsNow = () => page.evaluate(() => ({
    files: [...records.filesNow().keys()],
    progress: Array.from(Module.FS.readFile('/records/dat/my.dat')),
  }));
  const first = await recordsNow();
  assert.ok(first.files.includes('/records/dat/my.dat'));
  // The storage is written behind the game's back: give it a moment before leaving.
  await page.waitForFunction(() => new Promise((resolve) => Module.FS.syncfs(false, () => resolve(true))));

  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  // Read back: the same files with the same bytes (the reload closed the game, which saved them
  // as it found them).
  assert.deepEqual(await recordsNow(), first);
  await close();
});
