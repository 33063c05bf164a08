// The player's own courses in the page: a course file dropped on the page or opened from the
// picker is read as the game reads an own course, offered, played, and kept for the next visit;
// a broken one is one message and is not kept.
//
//   node --test tests/web/          (the page built first: scripts/web.sh build)
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchChromium, openPage, serve } from './site.mjs';

let server;
let chromium;
let scratch;
let course;

before(async () => {
  server = await serve();
  chromium = await launchChromium();
  scratch = await mkdtemp(path.join(tmpdir(), 'zb-courses-'));
  course = await readFile(path.resolve(import.meta.dirname, '../../content/stages/course1.stages'));
});

after(async () => {
  await chromium?.close();
  server?.close();
  await rm(scratch, { recursive: true, force: true });
});

// The two ways a course comes to the page: dropped on it, or opened with the picker.
const ways = {
  async drop(page, name, bytes) {
    await page.evaluate((name, bytes) => {
      const files = new DataTransfer();
      files.items.add(new File([new Uint8Array(bytes)], name));
      document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: files, bubbles: true }));
    }, name, Array.from(bytes));
  },
  async picker(page, name, bytes) {
    const file = path.join(scratch, name);
    await mkdir(path.dirname(file), { recursive: true });
    await writeFile(file, bytes);
    await (await page.$('#course-open')).uploadFile(file);
  },
};

const control = (page, name) => page.$eval(`[data-name="${name}"]`, (e) => ({
  text: e.textContent, shown: e.style.display !== 'none', disabled: !!e.disabled }));
const keptCourses = (page) => page.evaluate(() =>
  [...records.filesNow().keys()].filter((f) => f.startsWith('/records/courses/')));

for (const [way, bring] of Object.entries(ways)) {
  test(`a course ${way === 'drop' ? 'dropped on the page' : 'opened from the picker'} is offered, played and kept`,
    async () => {
      const { page, context, errors } = await openPage(chromium.browser, server);
      assert.equal((await control(page, 'own_b')).shown, false, 'no own course yet');
      await bring(page, 'mine.stages', course);

      // Chosen at once, as the editor's "Play in the game" chooses it: START waits.
      await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
      assert.equal((await control(page, 'own_b')).shown, true);
      assert.equal((await control(page, 'own_list')).text, 'mine');
      assert.deepEqual(await keptCourses(page), ['/records/courses/mine.stages']);

      await page.click('[data-name="start"]');
      const field = await (await page.$('#field')).boundingBox();
      await page.mouse.move(field.x + 200, field.y + 380);
      const timeBefore = (await control(page, 'time_l')).text;
      await page.mouse.down({ button: 'left' });
      await page.mouse.up({ button: 'left' });
      await page.waitForFunction(
        (before) => document.querySelector('[data-name="time_l"]').textContent !== before,
        { timeout: 10000 }, timeBefore);
      assert.match((await control(page, 'name_l')).text, /はじめの一歩/, 'its first stage plays');

      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
      assert.equal((await control(page, 'own_b')).shown, true, 'offered at the next visit');
      assert.equal((await control(page, 'own_list')).text, 'mine');
      assert.deepEqual(errors, []);
      await context.close();
    });
}

test('the window shows an opened course only once IndexedDB holds its file', async () => {
  const { page, context } = await openPage(chromium.browser, server);
  // At the moment the list's button appears, a read of IndexedDB is begun: it is ordered after
  // every write already begun, so it finds the file only if the save was under way by then.
  await page.evaluate(() => {
    window.found = new Promise((resolve) => {
      const button = document.querySelector('[data-name="own_b"]');
      new MutationObserver(() => {
        if (button.style.display === 'none') return;
        const opening = indexedDB.open('/records');
        opening.onsuccess = () => {
          const read = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA')
            .get('/records/courses/mine.stages');
          read.onsuccess = () => resolve(read.result !== undefined);
        };
      }).observe(button, { attributes: true });
    });
  });
  await ways.picker(page, 'mine.stages', course);
  assert.equal(await page.evaluate(() => found), true);
  await context.close();
});

test('a broken course gives the reader\'s one message and is not kept', async () => {
  // The first stage's grid loses a row: the reader names the file and the line.
  const lines = course.toString('utf8').split('\n');
  const broken = Buffer.from(lines.filter((_, i) => i !== 8).join('\n'));
  for (const [way, bring] of Object.entries(ways)) {
    const { page, context } = await openPage(chromium.browser, server);
    await page.evaluate(() => {
      window.messages = [];
      Module.showError = ((show) => (message) => {
        messages.push(message);
        show(message);
      })(Module.showError);
    });
    await bring(page, 'broken.stages', broken);
    await page.waitForFunction(() => messages.length > 0);
    await page.evaluate(() => records.saving);
    const shown = await page.evaluate(() => messages);
    assert.equal(shown.length, 1, `${way}: ${shown}`);
    assert.match(shown[0], /^broken\.stages.*line \d+/, way);
    assert.equal(await page.$eval('#error-text', (e) => e.textContent), shown[0]);
    assert.deepEqual(await keptCourses(page), [], way);
    assert.equal((await control(page, 'own_b')).shown, false, way);
    await context.close();
  }
});
