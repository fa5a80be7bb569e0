// End-to-end: the host's page draws every single-line text whole. The platform lays texts out with
// the advances of the face the page draws with (each character its own, nothing between them)
// and cuts with "…" what does not fit; the page must never cut further. Signs the demo account in, opens each tab, each workbench
// function and each entry of the screens menu, and compares each drawn text's width with its box.
//   PL_HOST=build/test/pl_host PL_SHOTS=build/test/e2e-screenshots node tests/e2e/drawn-widths.test.mjs
//   PL_E2E_GROUP=menu ...     one group alone (groups.mjs: each group against a host of its own)
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {group} from "./groups.mjs";
import {
  atRest, click, page, seenTexts, settled, shot, showSignIn, signIn, startLimit, still, swipeBack,
  tapBarBack, text, until,
} from "./host-page.mjs";

// The page's face, the sign-in screen, the tabs and the workbench's functions; and, beside them,
// the screens menu's entries, in two halves.
const workbench = group("workbench");
const menu = group("menu", {signedIn: true});
const menu2 = group("menu2", {signedIn: true});

// The screen has its answers: the tree shown has not changed for 1.5 s. A screen that keeps
// changing (a countdown ticks every second) is taken as it is after `limit` ms.
async function quiet(limit = 12000) {
  await page.evaluate(() => window.hostIdle());
  const end = Date.now() + limit;
  while (Date.now() < end) {
    const seen = await page.evaluate(() => document.getElementById("phone").dataset.version);
    const changed = await page.waitForFunction(
        v => document.getElementById("phone").dataset.version !== v, seen, {timeout: 1500})
        .then(() => true, () => false);
    if (!changed) return;
  }
}

// Scrolls the screen with the wheel until the locator's text is on the phone, above its tab bar;
// false when it cannot be brought there, or when the list, still gliding, no longer draws it.
async function shownOnPhone(locator) {
  await page.locator("#phone").scrollIntoViewIfNeeded();
  const phone = await page.locator("#phone").boundingBox();
  for (let tries = 0; tries < 8; tries++) {
    const box = await locator.boundingBox({timeout: 3000}).catch(() => null);
    if (!box) return false;
    const below = box.y + box.height - (phone.y + phone.height - 100);
    const above = phone.y + 100 - box.y;
    if (below <= 0 && above <= 0) return true;
    await page.mouse.move(phone.x + phone.width / 2, phone.y + phone.height / 2);
    await page.mouse.wheel(0, below > 0 ? below + 50 : -(above + 50));
    await still();
  }
  return false;
}

// Scrolls the workbench until the tile is drawn (the list draws only the rows on screen): down
// first, as the walk goes in the tiles' order, then up; false when it is drawn nowhere.
async function drawnTile(tile) {
  const phone = await page.locator("#phone").boundingBox();
  for (const dy of [200, -200]) {
    for (let i = 0; i < 8 && !(await tile.count()); i++) {
      await page.mouse.move(phone.x + phone.width / 2, phone.y + phone.height / 2);
      await page.mouse.wheel(0, dy);
      await still();
    }
  }
  return (await tile.count()) > 0;
}

// The workbench is what a person sees: its tab, with nothing over it.
async function atWorkbench() {
  return (await seenTexts()).includes("工作台");
}

// Leaves what is shown the way a person would, until `back` holds (looked for while a way takes
// effect, and again once the phone is at rest); false when no way leads there. The page's back tool pops or dismisses what a menu
// entry opened (a pop-up shown over the workbench is left by its closing word instead).
async function leave(back) {
  const ways = [
    tapBarBack,
    async () => {
      // A closing word; "退出" answers a screen's question whether to leave unsaved work.
      const w = page.locator("#phone .t", {hasText: /^\s*(取消|关闭|确定|确认|返回|完成|退出)\s*$/}).last();
      if (!await w.count()) return false;
      await click(w);
    },
    swipeBack,
    async () => {
      await page.locator("#back-tool").click();
      await settled();
    },
  ];
  for (let round = 0; round < 2; round++) {
    for (const way of ways) {
      if (await back()) return true;
      if (await way() === false) continue;  // no such way here: nothing changed
      // Left once what was left for shows and the phone has come to rest (a walk may open the
      // next screen then); otherwise, 1.5 s on, the screen stands still before the next way.
      if (await until(back, 1500)) {
        await atRest();
        await still();
        if (await back()) return true;
      }
      await still();
    }
  }
  return back();
}

// EXPECTED FAILURES: cuts still open, each left to its screen's own mend (as "screen: cut", the
// way the walk reports them); remove an entry when its screen is mended. None is open.
const knownCuts = new Set([]);

// The single-line texts the page draws narrower than the platform laid them out: each span's
// content width (scrollWidth) beyond its box (clientWidth), where the platform's own measure of
// the text it laid out fits the box. The platform's measure is the sum of each character's own
// advance in the text's face, size and weight, taken here one character at a time in a span of
// the page's text style. A text the platform does not fit itself (a label of no width still holds
// a "…") is the platform's cut, which the check over the host's view trees finds where it shows.
// Texts in `planted` ({s, width, style}; no width: the platform's measure of s rounded up) stand
// beside the screen's own for this measure only.
async function cutTexts(screen, planted = []) {
  const cut = await page.evaluate(planted => {
    const phone = document.getElementById("phone");
    const probe = document.createElement("span");
    probe.className = "t one";
    probe.style.width = "auto";
    phone.appendChild(probe);
    const advances = new Map();
    const platformWidth = el => {
      const style = getComputedStyle(el);
      probe.style.fontSize = style.fontSize;
      probe.style.fontWeight = style.fontWeight;
      let w = 0;
      for (const c of el.textContent) {
        const key = style.fontSize + " " + style.fontWeight + " " + c;
        if (!advances.has(key)) {
          probe.textContent = c;
          const range = document.createRange();
          range.selectNodeContents(probe);
          advances.set(key, range.getBoundingClientRect().width);
        }
        w += advances.get(key);
      }
      return w;
    };
    const plants = planted.map(({s, width, style}) => {
      const span = document.createElement("span");
      span.className = "t one";
      span.textContent = s;
      Object.assign(span.style, {left: "0px", top: "0px", height: "20px", fontSize: "14px"});
      phone.appendChild(span);
      span.style.width = (width ?? Math.ceil(platformWidth(span))) + "px";
      Object.assign(span.style, style ?? {});
      return span;
    });
    const cut = [...phone.querySelectorAll(".t.one")]
        .filter(el => el !== probe && el.scrollWidth > el.clientWidth &&
                      platformWidth(el) <= el.clientWidth + 0.5)
        .map(el => '"' + el.textContent + '" ' + el.scrollWidth + " in " + el.clientWidth);
    for (const span of plants) span.remove();
    probe.remove();
    return cut;
  }, planted);
  return cut.map(c => screen + ": " + c);
}

// Drawn widths of texts in the page's text style at a size and weight: whole, and as the sum of
// their characters drawn one at a time.
async function drawnWidths(texts, size, weight) {
  return page.evaluate(({texts, size, weight}) => {
    const probe = document.createElement("span");
    probe.className = "t one";
    Object.assign(probe.style, {fontSize: size + "px", fontWeight: String(weight), width: "auto"});
    document.getElementById("phone").appendChild(probe);
    const measure = s => {
      probe.textContent = s;
      const range = document.createRange();
      range.selectNodeContents(probe);
      return range.getBoundingClientRect().width;
    };
    const out = texts.map(s => ({s, whole: measure(s),
                                 sum: [...s].reduce((w, c) => w + measure(c), 0)}));
    probe.remove();
    return out;
  }, {texts, size, weight});
}

workbench("the page draws texts in the platform's face, each character at its own advance", async () => {
  await showSignIn();
  const font = await page.evaluate(() => {
    const probe = document.createElement("span");
    probe.className = "t one";
    document.getElementById("phone").appendChild(probe);
    const out = {family: getComputedStyle(probe).fontFamily,
                 loaded: document.fonts.check('20px "Noto Sans CJK SC"', "0剩a") &&
                         document.fonts.check('bold 20px "Noto Sans CJK SC"', "0剩a")};
    probe.remove();
    return out;
  });
  assert.equal(font.loaded, true, "the CJK face is there: " + font.family);
  // Mixed Latin, digits, CJK and punctuation, with kerning pairs (AV, To) and ligatures (fi, ff):
  // drawn whole, each text is as wide as its characters drawn one by one, in every weight (the
  // page rounds each width it gives up to 1/64 of a pixel).
  const texts = ["剩余05:00 | 抢单", "Office AV To WAVE fi ff", "订单编号 PL20240518-0042，已完成。",
                 "合计：¥1,234.50（含税）", "好评收益12.5元 · 1栋101", "单价\u00a0100\u00a0元"];
  for (const weight of [400, 500, 600, 700]) {
    for (const size of [12, 14, 17]) {
      for (const w of await drawnWidths(texts, size, weight))
        assert.ok(Math.abs(w.whole - w.sum) <= [...w.s].length / 64 + 0.01,
                  `"${w.s}" at ${size} px, weight ${weight}: ${w.whole} drawn, ${w.sum} by characters`);
    }
  }
  // A CJK character takes a whole em, as the platform measures it; the grab pill's text fits the
  // 91 points its pill gives it.
  const [cjk, pill] = await drawnWidths(["剩余抢单审批￥", "剩余05:00 | 抢单"], 12, 400);
  assert.ok(Math.abs(cjk.whole - 7 * 12) < 0.25, "CJK at a whole em: " + cjk.whole);
  assert.ok(pill.whole < 91, "the grab pill's text: " + pill.whole);
  // Bold Latin and digits are wider: the page draws the bold face the platform measures with.
  const [regular] = await drawnWidths(["Order 0042"], 14, 400);
  const [bold] = await drawnWidths(["Order 0042"], 14, 700);
  assert.ok(bold.whole > regular.whole + 0.5, `bold ${bold.whole}, regular ${regular.whole}`);
});

workbench("the walk finds a text the page draws wider than the platform laid it out, and only that", async () => {
  // "1234.50" in a box that holds the platform's measure of it, but drawn with spacing the
  // platform did not measure; and a "…" in a label of no width, which the platform cut itself.
  const found = await cutTexts("planted", [{s: "1234.50", style: {letterSpacing: "2px"}},
                                           {s: "…", width: 0}]);
  assert.deepEqual(found.filter(c => c.includes("1234.50") || c.includes("…")).map(c => c.split(" ")[1]),
                   ['"1234.50"']);
});

workbench("the sign-in screen and its consent card draw their texts whole, and the demo account signs in", async () => {
  await quiet();
  const cut = await cutTexts("sign-in");
  await signIn();
  assert.deepEqual(cut.filter(c => !knownCuts.has(c)), [], "texts the page cuts");
});

// Each screen's cuts, the functions that opened nothing or could not be left and the host's errors
// while opening, gathered by a walk; none is expected.
function expectNothingFound(t, {cut, unreached = [], notLeft = [], errors}) {
  for (const known of knownCuts)
    if (!cut.includes(known)) t.diagnostic("known cut not seen (mended? then off the list): " + known);
  assert.deepEqual({cut: cut.filter(c => !knownCuts.has(c)), unreached, notLeft, errors},
                   {cut: [], unreached: [], notLeft: [], errors: []},
                   "texts the page cuts, workbench functions whose tile opens nothing or that " +
                   "cannot be left, host errors while opening");
}

workbench("every tab and workbench function draws its single-line texts whole", async t => {
  const cut = [];
  const replies = JSON.parse(readFileSync(new URL("../../app/demo/backend/workbench.json", import.meta.url)));
  const functions = replies.replies
      .find(r => r.path.endsWith("getAppFuncListByEnterpriseId")).body.result.map(f => f.funcName);
  // The shell opens on the workbench, whose tiles come with its own request.
  const tilesShown = () => text(functions[0]).waitFor({timeout: startLimit});
  await tilesShown();
  await quiet();
  cut.push(...await cutTexts("工作台"));
  for (const tab of ["任务消息", "我的"]) {
    await click(text(tab));
    await quiet();
    cut.push(...await cutTexts(tab));
    await shot("widths-" + tab);
  }
  await click(text("工作台"));
  await tilesShown();
  await quiet();

  const unreached = [], notLeft = [], errors = [];
  for (const name of functions) {
    const tile = text(name);
    let placed = false;
    for (let tries = 0; tries < 3 && !placed; tries++)
      placed = (await drawnTile(tile)) && (await shownOnPhone(tile));
    if (!placed) { unreached.push(name); continue; }
    // A tap while the list still glides only stops it; a toast of the function before must go
    // before the texts seen are taken.
    await quiet();
    await page.evaluate(() => { window.hostErrors = []; });
    // A tap while the workbench still redraws its tiles opens nothing: tapped again. A function
    // not yet built says so in a toast over the workbench; a loaded web page draws no text of
    // its own, but the workbench's tile has gone.
    const before = new Set(await seenTexts());
    let opened = false;
    for (let tries = 0; tries < 3 && !opened; tries++) {
      await click(tile);
      opened = await until(async () => {
        const seen = await seenTexts();
        return seen.some(t => !before.has(t)) || !seen.includes(name);
      }, 10000);
    }
    if (!opened) { unreached.push(name); continue; }
    await quiet();
    cut.push(...await cutTexts(name));
    errors.push(...(await page.evaluate(() => window.hostErrors)).map(e => name + ": " + e));
    await shot("widths-" + name);
    if (!await leave(atWorkbench)) notLeft.push(name);
  }
  expectNothingFound(t, {cut, unreached, notLeft, errors});
});

// Opens each screens-menu entry of one half of the menu (0: the first, 1: the second) and checks
// its texts; the halves go to two groups, so that they run at once.
async function walkMenu(t, half) {
  const cut = [], errors = [];
  await text("工作台").waitFor({timeout: startLimit});
  await quiet();
  const entries = page.locator("#screens button");
  const count = await entries.count(), middle = Math.ceil(count / 2);
  for (let i = half === 0 ? 0 : middle; i < (half === 0 ? middle : count); i++) {
    const entry = entries.nth(i);
    const caption = await entry.textContent();
    // Left again, so the next entry opens over what the one before it left: the workbench, or
    // a pop-up that cannot yet be left.
    const home = JSON.stringify(await seenTexts());
    const back = await atWorkbench() ? atWorkbench : async () => JSON.stringify(await seenTexts()) === home;
    await page.evaluate(() => { window.hostErrors = []; });
    await entry.click();
    await quiet();
    cut.push(...await cutTexts(caption));
    errors.push(...(await page.evaluate(() => window.hostErrors)).map(e => caption + ": " + e));
    const shotName = "widths-menu-" + String(i).padStart(2, "0");
    await shot(shotName);
    if (!await leave(back)) {
      t.diagnostic("not left: " + caption);
      await shot(shotName + "-not-left");
    }
  }
  expectNothingFound(t, {cut, errors});
}
menu("every screens-menu entry of the menu's first half draws its single-line texts whole",
     t => walkMenu(t, 0));
menu2("every screens-menu entry of the menu's second half draws its single-line texts whole",
      t => walkMenu(t, 1));
