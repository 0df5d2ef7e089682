// Frame figures of the drawn page in headless Chromium (software WebGL, as the test runs it):
// the time to the first frame, and at day 1's busiest view (the tour over the whole office,
// 39 s into the day, `--ads none`: no ad is loaded or shown over it) the page's frames per
// second and the median time of one frame's game update and draw calls (the GL work they hand
// to the browser's GPU process is not in it).
//   node tests/web/tour-frames.mjs URL PROFILE_DIR
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';

const [base, profile] = process.argv.slice(2);
const context = await chromium.launchPersistentContext(profile, {
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  headless: true,
  chromiumSandbox: !(process.getuid && process.getuid() === 0),
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'],
  viewport: { width: 1280, height: 720 },
  deviceScaleFactor: 1,
});
const page = context.pages()[0] || await context.newPage();
await page.goto(base + '/index.html?fresh&arg=--start&arg=GamePlay&arg=--day&arg=1&arg=--ads&arg=none');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
for (let i = 0; i < 600 && !(await page.evaluate(() => window.twentydays.frames > 0)); ++i) await sleep(100);
const first = await page.evaluate(() => window.twentydays.firstFrameMs);
// The run's time as the window's --at counts it (the page tells it each frame).
for (let i = 0; i < 6000 && (await page.evaluate(() => window.twentydays.seconds)) < 39; ++i) await sleep(20);
await page.screenshot({ path: `${profile}/tour.png` });
const [frames0, at0] = await page.evaluate(() => { window.twentydays.frameTimes.length = 0; return [window.twentydays.frames, performance.now()]; });
await sleep(3000);
const [frames1, at1, times] = await page.evaluate(() => [window.twentydays.frames, performance.now(), window.twentydays.frameTimes]);
const sorted = [...times].sort((a, b) => a - b);
console.log(`first frame: ${first.toFixed(0)} ms after the page started loading`);
console.log(`day-1 tour: ${((frames1 - frames0) * 1000 / (at1 - at0)).toFixed(1)} frames per second, ` +
  `median update + draw calls ${sorted[Math.floor(sorted.length / 2)].toFixed(2)} ms over ${times.length} frames`);
await context.close();
