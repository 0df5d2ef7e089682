// The page after its first visit, with no network: a player opens the deployed page once (its
// service worker caches the page, the program, its data and, once the first line is spoken,
// every voice of the language being played), loses the network and opens it again; the page
// must start and play day 1's first minute from its caches alone, voices included. While the
// page covers the game with its turn-sideways note the game stands still. Last, a new version
// of the page replaces the caches of the old one: none of the old version's is left.
//   node tests/web/offline.mjs URL DEPLOY_DIR PROFILE_DIR
// DEPLOY_DIR is the folder URL serves (scripts/serve-web.py), changed here to make the new version.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';

const [base, deploy, profile] = process.argv.slice(2);
if (!base || !deploy || !profile) {
  console.error('usage: node tests/web/offline.mjs URL DEPLOY_DIR PROFILE_DIR');
  process.exit(2);
}
const say = (text) => console.log('test-web: ' + text);
class Failure extends Error {}
const fail = (text) => { throw new Failure(text); };
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const asRoot = process.getuid && process.getuid() === 0;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  headless: true,
  chromiumSandbox: !asRoot,
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
  viewport: { width: 960, height: 540 },
  deviceScaleFactor: 4 / 3,
  hasTouch: true,
  isMobile: true,
});
const page = context.pages()[0] || await context.newPage();
const log = [];
page.on('console', (m) => log.push(m.text()));
page.on('pageerror', (e) => log.push('page error: ' + e.message));
let failed = [];
page.on('requestfailed', (r) => failed.push(new URL(r.url()).pathname + ': ' + (r.failure() || {}).errorText));

async function waitFor(what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  while (!(await test())) {
    if (Date.now() > until) fail(`${what}: not within ${seconds} s\n` + log.slice(-15).join('\n'));
    await sleep(250);
  }
}
const game = () => page.evaluate(() => {
  const g = window.twentydays;
  return { frames: g.frames, seconds: g.seconds, exit: g.exitStatus, decoded: g.sound ? g.sound.decoded : [] };
});
const cacheNames = () => page.evaluate(() => caches.keys());
const cached = (name) => page.evaluate(async (n) => (await (await caches.open(n)).keys()).length, name);
const steps = () => page.evaluate(() => {
  try {
    return Module.FS.readFile('/trace.jsonl', { encoding: 'utf8' }).split('\n').filter(Boolean).map((l) => JSON.parse(l))
      .filter((e) => e.ev === 'step').map((e) => e.name);
  } catch (e) {
    return [];
  }
});
const englishVoices = readdirSync(`${deploy}/audio/voice/en`, { recursive: true }).filter((f) => f.endsWith('.ogg')).length;
// Day 1 from the gameplay scene, played by the autoplay player, without ad breaks.
const day1 = base + '/?fresh&trace&arg=--start&arg=GamePlay&arg=--day&arg=1&arg=--bot&arg=--ads&arg=none';

try {
  // --- the first visit, online ---------------------------------------------------------------
  await page.goto(day1);
  await waitFor('the service worker in charge of the page', () => page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return !!navigator.serviceWorker.controller;
  }), 60);
  await waitFor('the first frame', async () => (await game()).frames > 0, 120);
  await waitFor('an English voice decoded', async () => (await game()).decoded.some((c) => c.startsWith('voice/en/')), 90);
  const names = await cacheNames();
  const core = names.find((n) => n.startsWith('twentydays-core-'));
  const voices = names.find((n) => n.startsWith('twentydays-voices-'));
  if (!core || !voices) fail(`the caches after the first visit: ${names.join(', ')}`);
  await waitFor(`all ${englishVoices} English voices cached`, async () => (await cached(voices)) >= englishVoices, 90);
  const version = core.slice('twentydays-core-'.length);
  say(`first visit: the service worker cached the page (${await cached(core)} files) and all ${englishVoices} English voices, version ${version}`);
  const otherVoices = (await page.evaluate(async (n) => (await (await caches.open(n)).keys()).map((r) => r.url), voices))
    .filter((u) => !/\/audio\/voice\/en\//.test(u));
  if (otherVoices.length) fail(`voices of other languages cached: ${otherVoices.slice(0, 3).join(', ')}`);

  // --- the network gone: the page starts again and plays day 1's first minute ----------------
  await context.setOffline(true);
  failed = [];
  await page.reload();
  await waitFor('the first frame with no network', async () => (await game()).frames > 0, 120);
  await waitFor("a minute of day 1 with no network", async () => (await game()).seconds >= 60, 240);
  const offline = await game();
  if (offline.exit !== null) fail(`the game ended offline with status ${offline.exit}: ${log.slice(-5).join(' | ')}`);
  if (failed.length) fail(`requests that failed offline: ${failed.slice(0, 5).join(', ')}`);
  const offlineVoices = offline.decoded.filter((c) => c.startsWith('voice/'));
  if (!offlineVoices.length) fail('no voice was decoded offline');
  const played = await steps();
  for (const step of ['Level1Working', 'MessageChange', 'TimerStart']) {
    if (!played.includes(step)) fail(`day 1's step ${step} did not run offline (steps: ${played.slice(0, 12).join(', ')})`);
  }
  say(`no network: the page started from its caches and played ${offline.seconds.toFixed(1)} s of day 1 (${played.length} steps, ${offlineVoices.length} voices decoded, no request failed)`);

  // --- the phone held upright: the cover is shown and the game stands still -----------------
  await page.setViewportSize({ width: 540, height: 960 });
  await sleep(500);
  const covered = await game();
  await sleep(2000);
  const stillCovered = await game();
  if (stillCovered.frames > covered.frames + 1 || stillCovered.seconds > covered.seconds + 0.05) {
    fail(`the game went on under the turn-sideways cover: frames ${covered.frames} -> ${stillCovered.frames}`);
  }
  const shown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  if (shown === 'none') fail('the turn-sideways cover is not shown on an upright phone');
  await page.setViewportSize({ width: 960, height: 540 });
  await waitFor('the game going on once the phone is turned back', async () => (await game()).frames > stillCovered.frames + 10, 20);
  const back = await game();
  if (back.seconds - stillCovered.seconds > 2) fail(`the time under the cover counted: ${stillCovered.seconds} -> ${back.seconds}`);
  say(`held upright the cover shows and the game stands still (frame ${covered.frames} for 2 s); turned back it goes on`);

  // --- a new version: its caches replace the old ones ----------------------------------------
  await context.setOffline(false);
  const worker = `${deploy}/sw.js`;
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(`'${version}'`, `'${version}next'`));
  for (const copy of ['.br', '.gz']) rmSync(worker + copy, { force: true });  // served in its place otherwise
  await page.goto(day1);
  await waitFor('the new version in charge, the old caches gone', async () => {
    const now = await cacheNames();
    return now.includes(`twentydays-core-${version}next`) && !now.some((n) => n.endsWith(version));
  }, 60);
  say(`a new version replaced the caches: ${(await cacheNames()).join(', ')}`);
  await context.close();
} catch (e) {
  await context.close();
  if (e instanceof Failure) {
    console.error('test-web: ' + e.message);
    process.exit(1);
  }
  throw e;
}
