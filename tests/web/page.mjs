// The drawn page (index.html) in Debian's headless Chromium, played as a person with a phone
// would: a 960 x 540 screen at a pixel ratio of 4/3 (so the canvas draws 1280 x 720), fingers
// only. It taps through the boot screen, the first-run language panel and the menu into day 1,
// closing the ad breaks by their crosses, skips the conversation, walks with the on-screen
// stick by touch, reloads and finds what the day saved kept. Each stage is checked in the run's
// trace (?trace) and in a screenshot (written to OUT_DIR, for a person to look at too) by its key
// regions. The sound is checked at the page's output: silent until the first tap, then day 1's
// music and voice heard (an analyser's level and a count of samples above silence), in the
// language chosen, whose voices alone are fetched, and stopped while the tab is hidden.
//   node tests/web/page.mjs URL OUT_DIR PROFILE_DIR
// Prints one line per check, the time to the first frame and the frame times; exits 1 on the
// first failure.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { decodePng } from './png.mjs';

const [base, outDir, profile] = process.argv.slice(2);
if (!base || !outDir || !profile) {
  console.error('usage: node tests/web/page.mjs URL OUT_DIR PROFILE_DIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const say = (text) => console.log('test-web: ' + text);
class Failure extends Error {}
const fail = (text) => { throw new Failure(text); };

// The game lays out for 1280 x 720 pixels; the page's points are three quarters of them.
const kScale = 960 / 1280;
const at = (x, y) => ({ x: x * kScale, y: y * kScale });

const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
const asRoot = process.getuid && process.getuid() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  headless: true,
  chromiumSandbox: !asRoot,  // --no-sandbox only as root
  args: flags,
  viewport: { width: 960, height: 540 },
  deviceScaleFactor: 4 / 3,
  hasTouch: true,
  isMobile: true,
});
const page = context.pages()[0] || await context.newPage();
const cdp = await context.newCDPSession(page);
const log = [];
page.on('console', (m) => log.push(m.text()));
page.on('pageerror', (e) => log.push('page error: ' + e.message));
// The voices the page fetched (only the language being played's should be).
const voicesFetched = [];
page.on('request', (r) => { if (/\/audio\/voice\//.test(r.url())) voicesFetched.push(new URL(r.url()).pathname); });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// The run's trace as events, read from the program's file system.
const trace = () => page.evaluate(() => {
  try {
    return Module.FS.readFile('/trace.jsonl', { encoding: 'utf8' }).split('\n').filter(Boolean).map((l) => JSON.parse(l));
  } catch (e) {
    return [];
  }
});
const touched = (events, obj) => events.some((e) => e.ev === 'touch' && e.obj === obj);
const sceneActive = (events, name) => events.some((e) => e.ev === 'scene' && e.op === 'active' && e.name === name);

async function waitFor(what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    // An ad break may come at any time: a player closes it and goes on.
    if (!(await closeAd()) && await test()) return;
    if (Date.now() > until) {
      const reached = (await trace()).filter((e) => e.ev === 'touch').map((e) => e.obj);
      fail(`${what}: not within ${seconds} s (buttons reached: ${reached.join(', ') || 'none'})\n` + log.slice(-15).join('\n'));
    }
    await sleep(250);
  }
}

async function touch(type, points) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p, i) => ({ ...p, id: i })) });
}
async function tap(x, y) {
  await touch('touchStart', [at(x, y)]);
  await sleep(60);
  await touch('touchEnd', []);
}
// While a full-screen ad covers the game, a player taps its cross (a white cross on a dark
// disc in the top-right corner, where no button of the game looks like it) until it goes.
async function closeAd() {
  const p = await shoot('web-ad-now');
  const [cr, cg, cb] = pixel(p, 1236, 44), [dr, dg, db] = pixel(p, 1254, 44);
  if (!(cr > 220 && cg > 220 && cb > 220 && dr + dg + db < 240)) return false;
  await tap(1236, 44);
  await sleep(400);
  return true;
}

// Taps a button until the trace says a finger reached it.
async function tapButton(name, x, y, seconds) {
  await waitFor(`a tap on ${name} at ${x},${y}`, async () => {
    if (touched(await trace(), name)) return true;
    if (await closeAd()) return false;
    await tap(x, y);
    await sleep(400);
    return touched(await trace(), name);
  }, seconds);
}

// A screenshot's pixels: rows of RGBA in drawable pixels (the screenshot is taken at the pixel
// ratio, so at 1280 x 720).
async function shoot(name) {
  const path = `${outDir}/${name}.png`;
  const picture = decodePng(await page.screenshot({ path }));
  picture.path = path;
  return picture;
}
const pixel = (p, x, y) => p.data.subarray((y * p.width + x) * 4, (y * p.width + x) * 4 + 3);
// The share of a region's pixels that pass a test of [r, g, b].
function share(p, [x0, y0, x1, y1], test) {
  let n = 0, hit = 0;
  for (let y = y0; y < y1; y += 2)
    for (let x = x0; x < x1; x += 2, ++n)
      if (test(pixel(p, x, y))) ++hit;
  return hit / n;
}
const white = ([r, g, b]) => r > 225 && g > 225 && b > 225;
const dark = ([r, g, b]) => r < 80 && g < 80 && b < 90;
const green = ([r, g, b]) => g > 130 && g > r + 50 && g > b + 30;
const blue = ([r, g, b]) => b > 150 && b > r + 60;
const navy = ([r, g, b]) => b > 80 && b > r + 30 && r < 80;
function expectShare(p, what, region, test, low, high = 1) {
  const s = share(p, region, test);
  if (s < low || s > high) fail(`${p.path}: ${what}: ${(100 * s).toFixed(1)} % of ${region} (wanted ${100 * low} to ${100 * high} %)`);
}
// How much of a region changed between two pictures.
function changed(a, b, [x0, y0, x1, y1]) {
  let n = 0, diff = 0;
  for (let y = y0; y < y1; y += 2)
    for (let x = x0; x < x1; x += 2, ++n) {
      const p = pixel(a, x, y), q = pixel(b, x, y);
      if (Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]) > 60) ++diff;
    }
  return diff / n;
}
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };

try {
  // --- a new player opens the page --------------------------------------------------------
  const opened = Date.now();
  await page.goto(base + '/index.html?fresh&trace');
  await waitFor('the first frame', () => page.evaluate(() => window.twentydays.frames > 0), 120);
  const firstFrame = await page.evaluate(() => window.twentydays.firstFrameMs);
  say(`first frame ${Math.round(firstFrame)} ms after the page started loading (${Date.now() - opened} ms with the browser's start)`);
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, innerWidth, innerHeight, devicePixelRatio]);
  if (size[0] !== 1280 || size[1] !== 720) fail(`the canvas draws ${size[0]} x ${size[1]} for a ${size[2]} x ${size[3]} page at ratio ${size[4]}`);
  say(`the canvas fills the ${size[2]} x ${size[3]} page at its pixel ratio: ${size[0]} x ${size[1]} pixels`);

  await waitFor('the boot screen', async () => (await trace()).some((e) => e.ev === 'scene' && e.name === 'Boot'), 30);
  await sleep(1500);
  const boot = await shoot('web-boot');
  expectShare(boot, 'the title in white', [380, 205, 900, 270], white, 0.15, 0.8);
  expectShare(boot, 'the dark blue ground around it', [0, 0, 1280, 150], navy, 0.95);
  say(`boot screen drawn with its title (${boot.path})`);
  const sound = () => page.evaluate(() => {
    const s = window.twentydays.sound;
    return s && { state: s.state, kind: s.kind, starved: s.starved, samples: s.samples, audible: s.audible, level: s.level(), decoded: s.decoded, missing: s.missing };
  });
  const unheard = await sound();
  if (!unheard) fail('the page opened no sound');
  if (unheard.samples !== 0 || /running/.test(unheard.state)) fail(`sound before the first tap: ${JSON.stringify(unheard)}`);
  say(`no sound before the first tap (${unheard.state}), ${unheard.decoded.length} clips of music and effects decoded already`);

  // --- through the boot screen, the language panel and the menu, by taps ------------------
  await tapButton('tapToContinueBtn', 640, 500, 60);
  say('the boot screen went on with a tap');
  await waitFor('the sound started by the tap', async () => (await sound()).state === 'running', 10);
  // Served from 127.0.0.1, a secure origin: the mix plays through the audio worklet.
  await waitFor('the audio worklet playing the mix', async () => (await sound()).kind === 'audio worklet', 10);
  say('the tap started the page\'s sound, played by an audio worklet');
  await waitFor('the main menu', async () => sceneActive(await trace(), 'MainMenu'), 30);
  // The app-open ad covers the game until its close button is tapped.
  let ad = null;
  await waitFor('the app-open ad', async () => {
    ad = await shoot('web-ad');
    return share(ad, [290, 465, 990, 505], white) > 0.1;
  }, 30);
  await waitFor("a tap on the ad's close button", async () => {
    await closeAd();
    return (await trace()).some((e) => e.ev === 'ad' && e.op === 'cover' && /closed by the player/.test(e.detail || ''));
  }, 40);
  say(`the app-open ad closed with a tap on its cross (${ad.path})`);
  await sleep(1500);
  const languages = await shoot('web-languages');
  expectShare(languages, 'the language buttons', [330, 190, 650, 250], blue, 0.6);
  expectShare(languages, 'their names in white', [420, 205, 560, 240], white, 0.1, 0.7);
  await tapButton('languageBtn[1]', 850, 220, 30);
  say(`the language panel took a tap on English (${languages.path})`);
  await sleep(1000);
  const menu = await shoot('web-menu');
  expectShare(menu, 'the green play button', [420, 440, 860, 520], green, 0.6);
  expectShare(menu, 'its label in white', [500, 465, 780, 500], white, 0.1, 0.7);
  await tapButton('playBtn', 640, 480, 30);
  // The ad break the menu shows, then the day to play: day 1, the only one open.
  await waitFor('the days to choose from', async () => {
    await closeAd();
    return share(await shoot('web-days'), [155, 116, 325, 224], blue) > 0.6;
  }, 60);
  say('the ad break closed by its cross, the days to choose from shown (/tmp/web-days.png)'.replace('/tmp', outDir));
  await waitFor('day 1', async () => {
    const events = await trace();
    const loaded = events.some((e) => e.ev === 'scene' && e.op === 'ready' && e.name === 'GamePlay');
    if (sceneActive(events, 'GamePlay') || await closeAd()) return sceneActive(events, 'GamePlay');
    if (loaded) await tap(640, 560);  // the day's loading screen: tap to continue
    else if (!touched(events, 'day1')) await tap(240, 170);
    await sleep(800);
    return sceneActive(await trace(), 'GamePlay');
  }, 60);
  say(`the menu's play button and day 1's tile started day 1 (${menu.path})`);

  // --- day 1: the conversation, skipped; the stick, by a finger --------------------------
  let talk = null;
  await waitFor("day 1's dialogue box", async () => share(talk = await shoot('web-day1-conversation'), [140, 515, 1140, 540], white) > 0.95, 60);
  await sleep(2500);
  talk = await shoot('web-day1-conversation');
  expectShare(talk, 'the dialogue box', [140, 515, 1140, 540], white, 0.95);
  expectShare(talk, 'its typed line', [160, 560, 1120, 640], dark, 0.03, 0.5);
  expectShare(talk, "the day's number", [60, 30, 160, 65], white, 0.1, 0.7);
  say(`day 1's conversation drawn with its line typed (${talk.path})`);
  // Day 1's music and the first line's voice, at the page's output.
  let heard = null;
  const audibleBefore = (await sound()).audible;
  await waitFor("day 1's sound at the page's output", async () => {
    heard = await sound();
    return heard.audible > audibleBefore + 4000 && heard.level > 0.003 && heard.decoded.some((c) => c.startsWith('voice/'));
  }, 20);
  const voices = heard.decoded.filter((c) => c.startsWith('voice/'));
  if (!voices.every((c) => c.startsWith('voice/en/'))) fail(`voices of another language than English decoded: ${voices.join(', ')}`);
  if (!voicesFetched.length || !voicesFetched.every((p) => p.startsWith('/audio/voice/en/')))
    fail(`the voices fetched are not English ones alone: ${voicesFetched.join(', ') || 'none'}`);
  if (heard.missing.length) fail(`clips the page could not play: ${heard.missing.join(', ')}`);
  say(`day 1 sounds: level ${heard.level.toFixed(3)} RMS at the output, ${heard.audible} of ${heard.samples} samples above silence, ` +
    `voices in English only (${voices.join(', ')}), fetched as their lines came (${voicesFetched.length})`);
  // Slow frames shorter than the worklet's lead (150 ms) leave the sound whole: the page's
  // thread is held for 60 ms more in a frame (the frame itself takes 20 to 40 ms here), ten
  // times over.
  const starvedBefore = heard.starved;
  for (let i = 0; i < 10; ++i) {
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => {
      const until = performance.now() + 60;
      while (performance.now() < until) {}
      done();
    })));
  }
  await sleep(600);
  const afterSlow = await sound();
  if (afterSlow.starved > starvedBefore) fail(`the sound skipped for ${afterSlow.starved - starvedBefore} frames over ten slow frames`);
  say(`ten frames held 60 ms longer: the worklet never ran dry (${afterSlow.starved} frames left silent since the mix began)`);
  await tapButton('skipBtn', 1160, 252, 30);
  await sleep(1200);
  await shoot('web-day1-objective');
  await tapButton('congratsBtn', 640, 502, 30);
  await waitFor('the walking controls', async () => (await trace()).some((e) => e.ev === 'active' && e.obj === 'joystick' && e.on), 30);
  await sleep(1000);
  const before = await shoot('web-day1-before-walk');
  expectShare(before, 'the stick\'s knob', [130, 530, 190, 590], white, 0.6);
  const frameTimes = [];
  await touch('touchStart', [at(160, 560)]);
  for (let i = 1; i <= 10; ++i) {
    await touch('touchMove', [at(160, 560 - 10 * i)]);
    await sleep(30);
  }
  await page.evaluate(() => { window.twentydays.frameTimes.length = 0; });
  await sleep(2500);
  frameTimes.push(...await page.evaluate(() => window.twentydays.frameTimes));
  const walking = await shoot('web-day1-walking');
  await touch('touchEnd', []);
  const moved = changed(before, walking, [300, 150, 1280, 480]);
  if (moved < 0.1) fail(`the view did not move while the stick was held forward (${(100 * moved).toFixed(1)} % changed)`);
  // The knob travels about half the ring's radius (its centre 55 px above rest): this square
  // is clear of the knob at rest and mostly white once it is pushed up.
  expectShare(walking, 'the knob pushed up', [130, 450, 190, 510], white, 0.6);
  say(`a finger on the stick walked the player: ${(100 * moved).toFixed(0)} % of the view changed (${walking.path})`);
  say(`frame while walking: median ${median(frameTimes).toFixed(2)} ms of game and drawing over ${frameTimes.length} frames`);

  // A hidden tab is still and silent. Headless Chromium hides no tab, so the page is told the
  // way a browser tells it: document.hidden, then a visibilitychange event.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const still = () => page.evaluate(() => [window.twentydays.frames, window.twentydays.sound.samples]);
  await setHidden(true);
  await waitFor('the sound suspended in a hidden tab', async () => (await sound()).state === 'suspended', 10);
  const [framesHidden, samplesHidden] = await still();
  await sleep(1000);
  const [framesLater, samplesLater] = await still();
  if (framesLater !== framesHidden || samplesLater !== samplesHidden)
    fail(`a hidden tab went on: ${framesLater - framesHidden} frames, ${samplesLater - samplesHidden} samples in 1 s`);
  await setHidden(false);
  await waitFor('the sound back when the tab shows again', async () => {
    const [frames, samples] = await still();
    return (await sound()).state === 'running' && frames > framesLater && samples > samplesLater;
  }, 10);
  say('a hidden tab runs no frames and pulls no sound; shown again, both go on');
  const prefs = Object.fromEntries((await trace()).filter((e) => e.ev === 'pref').map((e) => [e.key, e.value]));

  // --- a reload goes on from what this browser kept ---------------------------------------
  await page.goto(base + '/index.html?trace');
  await waitFor('the first frame after the reload', () => page.evaluate(() => window.twentydays.frames > 0), 120);
  const stored = await page.evaluate(() => localStorage.getItem('twentydays:/save/settings'));
  const kept = JSON.parse(stored || '{}').prefs || {};
  // Each key is kept as {"int": N} or {"text": "..."}.
  const keptValue = (key) => (kept[key] ? String(kept[key].int ?? kept[key].text) : undefined);
  if (!Object.keys(prefs).length) fail('day 1 saved nothing to keep');
  for (const [key, value] of Object.entries(prefs))
    if (keptValue(key) !== String(value)) fail(`after the reload the saved ${key} is ${keptValue(key)}, not ${value}`);
  await tapButton('tapToContinueBtn', 640, 500, 60);
  await waitFor('the main menu after the reload', async () => sceneActive(await trace(), 'MainMenu'), 30);
  say(`after a reload the ${Object.keys(prefs).length} keys day 1 saved (${Object.keys(prefs).join(', ')}) are kept and the game goes on to its menu`);

  // --- a browser without audio worklets: the script processor plays the mix --------------
  await page.addInitScript(() => {
    Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet', { get() { return undefined; } });
  });
  await page.goto(base + '/index.html?trace');
  await waitFor('the first frame without audio worklets', () => page.evaluate(() => window.twentydays.frames > 0), 120);
  await tapButton('tapToContinueBtn', 640, 500, 60);
  await waitFor('the script processor playing the mix', async () => {
    const s = await sound();
    return s.state === 'running' && s.kind === 'script processor' && s.samples > 22050;
  }, 20);
  say('without audio worklets the tap starts the sound through a script processor node');
  await context.close();
} catch (e) {
  console.error('test-web: ' + (e instanceof Failure ? e.message : e.stack));
  // What the page showed and did when it failed, for whoever looks into it.
  await page.screenshot({ path: `${outDir}/web-failure.png` }).catch(() => {});
  const events = await trace().catch(() => []);
  writeFileSync(`${outDir}/web-failure.trace.jsonl`, events.map((x) => JSON.stringify(x)).join('\n') + '\n');
  console.error(`test-web: the page as it failed: ${outDir}/web-failure.png, its trace: ${outDir}/web-failure.trace.jsonl`);
  await context.close().catch(() => {});
  process.exit(1);
}
