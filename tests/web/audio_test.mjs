// The page's music and sounds of play in headless Chromium: silent until the player's first
// click, as browsers require, without a word of complaint; then the title track, the
// end-of-track rule, and the cues of play through Web Audio, each as its switch says.
//
//   node --test tests/web/          (the page built first: scripts/web.sh build)
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchChromium, openPage, serve } from './site.mjs';

let server;
let chromium;
const fetched = [];

before(async () => {
  server = await serve((file) => fetched.push(path.basename(file)));
  chromium = await launchChromium();
});

after(async () => {
  await chromium?.close();
  server?.close();
});

const heard = (page) => page.evaluate(() => ({
  tag: audio.music.playing,
  running: !!audio.music.element && !audio.music.element.paused,
  source: audio.music.element?.src ?? '',
  effects: audio.sounds.started,
}));
const opusFetched = () => fetched.filter((n) => n.endsWith('.opus'));

test('music waits for the first click, then plays and goes on at the end of a track', async () => {
  fetched.length = 0;
  const { page, errors, context } = await openPage(chromium.browser, server);
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(await heard(page), { tag: 0, running: false, source: '', effects: 0 });
  assert.deepEqual(opusFetched(), [], 'no music is loaded with the page');

  await page.click('[data-name="c1_b"]');
  await page.waitForFunction(() => audio.music.element?.currentTime > 0, { timeout: 10000 });
  const first = await heard(page);
  assert.match(first.source, /music\/proje\d+\.opus$/);
  assert.ok(first.tag > 0 && first.running);

  // The track's end (told as the audio element tells it: a whole track is minutes long) reaches
  // the module, whose end-of-track rule plays on with another play.
  await page.evaluate(() => audio.music.element.dispatchEvent(new Event('ended')));
  await page.waitForFunction((tag) => audio.music.playing > tag, { timeout: 10000 }, first.tag);
  assert.equal((await heard(page)).running, true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('with MUSIC OFF the first click starts nothing, and nothing is loaded', async () => {
  fetched.length = 0;
  const { page, errors, context } = await openPage(chromium.browser, server);
  await page.click('[data-name="music_b"]');
  assert.equal(await page.$eval('[data-name="music_b"]', (e) => e.textContent), 'MUSIC OFF');
  await page.click('[data-name="c1_b"]');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  assert.equal((await heard(page)).running, false);
  assert.deepEqual(opusFetched(), []);
  assert.deepEqual(errors, []);
  await context.close();
});

// FIRST CORSE, START and a launch: the launch is a cue of the tick.
async function launchBall(page) {
  await page.click('[data-name="c1_b"]');
  await page.waitForFunction(() => audio.sounds.ready, { timeout: 10000 });
  await page.waitForFunction(() => !document.querySelector('[data-name="start"]').disabled);
  await page.click('[data-name="start"]');
  const box = await (await page.$('#field')).boundingBox();
  await page.mouse.move(box.x + 200, box.y + 380, { steps: 3 });
  await page.mouse.down({ button: 'left' });
  await page.mouse.up({ button: 'left' });
}

test('the cues of play start Web Audio sounds while SOUND is on, and none while it is off', async () => {
  const on = await openPage(chromium.browser, server);
  await launchBall(on.page);
  await on.page.waitForFunction(() => audio.sounds.started > 0, { timeout: 10000 });
  assert.deepEqual(on.errors, []);
  await on.context.close();

  const off = await openPage(chromium.browser, server);
  const soundSwitch = () => off.page.$eval('[data-name="sound_b"]', (e) => e.textContent);
  const captionOn = await soundSwitch();
  await off.page.click('[data-name="sound_b"]');
  const captionOff = await soundSwitch();
  assert.notEqual(captionOff, captionOn);
  await launchBall(off.page);
  // The ball is in play: its wall and bar cues come within the second.
  const timeBefore = await off.page.$eval('[data-name="time_l"]', (e) => e.textContent);
  await off.page.waitForFunction(
    (before) => document.querySelector('[data-name="time_l"]').textContent !== before,
    { timeout: 10000 }, timeBefore);
  assert.equal((await heard(off.page)).effects, 0);
  // The switch is the player's own: it stays off in the next visit.
  await off.page.reload({ waitUntil: 'load' });
  await off.page.waitForSelector('[data-name="c1_b"]', { timeout: 30000 });
  assert.equal(await soundSwitch(), captionOff);
  assert.deepEqual(off.errors, []);
  await off.context.close();
});
