// The browser tests' start: the host on a free port with its demo back-end, its page in Debian's
// Chromium (playwright-core, no browser download), and the helpers that act on the page as a
// person would. Each test file opens the page in its `before` and closes it in its `after`:
//   before(openPage); after(closePage);
import assert from "node:assert/strict";
import {spawn} from "node:child_process";
import {mkdtempSync, mkdirSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {chromium} from "playwright-core";

const hostPath = process.env.PL_HOST;
export const shots = process.env.PL_SHOTS ?? join(tmpdir(), "pl-e2e-screenshots");
assert.ok(hostPath, "PL_HOST names the host program");
mkdirSync(shots, {recursive: true});

// How long a start-up step may take: a sanitized host and Chromium beside another pair of them
// on two busy cores take far longer than on a quiet machine. Every wait ends as soon as its
// condition holds.
export const startLimit = 180000;

let host, hostOutput = "", hostHome, profile;
export let pageUrl, context, page;

// Starts the host and resolves with the page's address it prints.
function startHost() {
  return new Promise((resolve, reject) => {
    // A home of its own, as a device that has run the application before and holds no session:
    // past the first launch's guide pages, the start-up shows the sign-in screen.
    hostHome = mkdtempSync(join(tmpdir(), "pl-home-"));
    const preferences = join(hostHome, ".local/share/field-service/Library/Preferences");
    mkdirSync(preferences, {recursive: true});
    writeFileSync(join(preferences, "standard.plist"),
                  '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' +
                  "<key>lastVersion</key><string>1.0.6</string></dict></plist>\n");
    host = spawn(hostPath, ["--port", "0"], {stdio: ["ignore", "pipe", "pipe"],
                                             env: {...process.env, HOME: hostHome}});
    const timer = setTimeout(() => reject(new Error("the host printed no address:\n" + hostOutput)),
                             startLimit);
    const read = chunk => {
      hostOutput += chunk;
      const m = hostOutput.match(/Open (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    };
    host.stdout.on("data", read);
    host.stderr.on("data", read);
    host.on("exit", code => reject(new Error("the host ended with " + code + ":\n" + hostOutput)));
  });
}

// The host, and Chromium showing its page once the page has drawn the host's first screen.
export async function openPage() {
  pageUrl = await startHost();
  profile = mkdtempSync(join(tmpdir(), "pl-chromium-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    timeout: startLimit,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
    viewport: {width: 820, height: 900},  // the phone and the host's tools beside it
  });
  page = context.pages()[0] ?? await context.newPage();
  // A person lets what moves come to rest before touching the phone: every press, click and turn
  // of the wheel waits for it (one made while a screen slides reaches nothing, as on a phone).
  for (const name of ["click", "dblclick", "down", "wheel"]) {
    const raw = page.mouse[name].bind(page.mouse);
    page.mouse[name] = async (...args) => { await atRest(); return raw(...args); };
  }
  // The host draws nothing until its application loop runs, after it printed the address.
  await page.goto(pageUrl, {timeout: startLimit});
  await page.locator("#phone .t").first().waitFor({timeout: startLimit});
}

export async function closePage() {
  await context?.close();
  if (profile) rmSync(profile, {recursive: true, force: true});
  if (host && host.exitCode === null) {
    host.removeAllListeners("exit");
    const ended = new Promise(resolve => host.on("exit", (code, signal) => resolve({code, signal})));
    host.kill("SIGTERM");
    const {code} = await ended;
    // A clean stop: nothing crashed or leaked on the way out.
    assert.equal(code, 0, "the host's stop:\n" + hostOutput);
  }
  if (hostHome) rmSync(hostHome, {recursive: true, force: true});
}

export async function shot(name) {
  await page.screenshot({path: join(shots, name + ".png")});
}

// The page has applied every input sent so far and shown the tree that followed (the host names
// its version in its answer to the input).
export async function settled() {
  const left = await page.evaluate(async () => { await window.hostIdle(); return window.hostVersion; });
  await page.waitForFunction(v => Number(document.getElementById("phone").dataset.version) >= v,
                             left, {timeout: startLimit});
}

// The phone has shown one tree for a moment: nothing is sliding in or out any more. A screen still
// moving takes no swipe back, and one still going away covers what is under it, as on a phone.
export async function still(quiet = 300, limit = 5000) {
  await page.evaluate(() => window.hostIdle());
  const version = () => page.evaluate(() => document.getElementById("phone").dataset.version);
  let seen = await version();
  for (const end = Date.now() + limit; Date.now() < end;) {
    await page.waitForTimeout(quiet);
    const now = await version();
    if (now === seen) return;
    seen = now;
  }
}

// The screen's own texts as the page draws them.
export function text(t) {
  return page.locator("#phone .t", {hasText: new RegExp("^" + t + "$")}).first();
}
// Where the page shows what a locator finds. Each tree the page draws replaces every element, so
// one that lands between finding the element and measuring it (the answer to keys just typed,
// say) leaves no box: the element is looked up again once the page has settled.
export async function boxOf(locator) {
  for (let tries = 0; tries < 10; tries++) {
    const box = await locator.boundingBox();
    if (box) return box;
    await settled();
  }
  assert.fail("nothing shown for " + locator);
}
// The phone has come to rest: no screen slides and no pop-up springs, so a touch now lands (one
// during the motion reaches nothing, as on a phone). A person waits so long before tapping.
export async function atRest(limit = 5000) {
  await page.waitForFunction(() => !document.getElementById("phone").dataset.held, null,
                             {timeout: limit}).catch(() => {});
}
export async function click(locator) {
  await atRest();
  const box = await boxOf(locator);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await settled();
}

// The host's first screen: the sign-in form, with the privacy consent card over it (a home that
// has not agreed yet), which comes once the form has appeared.
export async function showSignIn() {
  await text("登录").waitFor({timeout: startLimit});
  await text("现场助手用户隐私政策").waitFor({timeout: startLimit});
}

// The keyboard covers the lower part of the screen while an input is edited: a person taps 完成
// on its bar to reach what lies under it.
export async function putKeyboardAway() {
  const done = page.locator('#phone [data-cls="KeyboardToolbar"] .t', {hasText: /^完成$/}).first();
  if (await done.count() === 0) return;
  await click(done);
  await done.waitFor({state: "detached", timeout: 10000});
}

// Signs the demo account in from the sign-in screen, as a person does: agrees to the consent
// card, types each field of the form (each seen holding what was typed before the next) and
// waits for the tab shell.
export async function signIn() {
  await showSignIn();
  await click(text("同意"));
  await text("现场助手用户隐私政策").waitFor({state: "detached", timeout: startLimit});
  const fields = page.locator("#phone [data-input]");
  const form = [["8801", "8801"], ["demo", "demo"], ["demo1234", "\u2022".repeat(8)]];
  for (const [i, [typed, shown]] of form.entries()) {
    await click(fields.nth(i));
    await page.keyboard.type(typed);
    await settled();
    await fields.nth(i).filter({hasText: shown}).waitFor({timeout: startLimit});
  }
  await putKeyboardAway();
  await click(text("登录"));
  await text("工作台").waitFor({timeout: startLimit});
  await settled();
}

// The texts a person sees, each with the point of the page at its middle: those on the screen
// that nothing drawn later covers.
export async function seenSpots() {
  return page.evaluate(() => {
    const phone = document.getElementById("phone").getBoundingClientRect();
    const covers = [...document.querySelectorAll("#phone div")].filter(d => {
      const cs = getComputedStyle(d);
      const filled = cs.backgroundColor !== "rgba(0, 0, 0, 0)" && cs.backgroundColor !== "transparent";
      return (filled || d.querySelector(":scope > img")) && parseFloat(cs.opacity) > 0.5;
    }).map(d => ({d, b: d.getBoundingClientRect()}));
    const seen = [];
    for (const s of document.querySelectorAll("#phone .t")) {
      const r = s.getBoundingClientRect();
      if (!r.width || !r.height || !s.textContent.trim()) continue;
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      if (x < phone.left || x > phone.right || y < phone.top || y > phone.bottom) continue;
      const covered = covers.some(({d, b}) => !d.contains(s) &&
          (s.compareDocumentPosition(d) & Node.DOCUMENT_POSITION_FOLLOWING) &&
          x >= b.left && x <= b.right && y >= b.top && y <= b.bottom);
      if (!covered) seen.push({text: s.textContent, x, y});
    }
    return seen;
  });
}
export async function seenTexts() {
  return (await seenSpots()).map(s => s.text);
}

// Waits until `condition` (async) holds, looking again every 150 ms for at most `timeout` ms.
export async function until(condition, timeout = 6000) {
  const end = Date.now() + timeout;
  for (;;) {
    if (await condition()) return true;
    if (Date.now() > end) return false;
    await page.waitForTimeout(150);
  }
}

// Taps the back button of the topmost navigation bar (its first button on the left third);
// false when no bar shows one.
export async function tapBarBack() {
  const at = await page.evaluate(() => {
    for (const bar of [...document.querySelectorAll('#phone [data-cls="NavigationBar"]')].reverse()) {
      const b = bar.getBoundingClientRect();
      if (!b.width || !b.height) continue;
      for (const button of bar.querySelectorAll('[data-cls="Button"]')) {
        const r = button.getBoundingClientRect();
        if (r.width && r.height && r.left < b.left + b.width / 3)
          return {x: r.left + r.width / 2, y: r.top + r.height / 2};
      }
      return null;
    }
    return null;
  });
  if (!at) return false;
  await page.mouse.click(at.x, at.y);
  await settled();
  return true;
}

// A finger from the screen's left edge across most of its width, as a person swipes back.
export async function swipeBack() {
  // The push controls sit below the long screens menu: bring the phone back into view first.
  await page.locator("#phone").scrollIntoViewIfNeeded();
  await still();
  const phone = await page.locator("#phone").boundingBox();
  const y = phone.y + phone.height / 2;
  await page.mouse.move(phone.x + 3, y);
  await page.mouse.down();
  for (let i = 1; i <= 12; i++) {
    await page.mouse.move(phone.x + 3 + i * 22, y);
    await page.waitForTimeout(20);  // the page sends a move at most every 16 ms
  }
  await page.mouse.up();
  await settled();
}
