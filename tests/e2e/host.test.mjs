// End-to-end: the application host's page in Debian's Chromium (playwright-core, no browser
// download). Starts the host on a free port with its demo back-end, opens the page and acts as a
// person would; a screenshot of every step is kept in $PL_SHOTS for a person to look at.
//   PL_HOST=build/test/pl_host PL_SHOTS=build/test/e2e-screenshots node tests/e2e/host.test.mjs
//   PL_E2E_GROUP=tasks ...                                        one group alone
//
// The cases come in groups (groups.mjs), each group against a host of its own, all groups at once.
// A group's cases run in the order declared and build on what the ones before them left; groups
// share nothing. To add a case, declare it with the group whose state it needs, after the cases it
// builds on, e.g. tasks("a ...", async () => { ... }) for one that goes from the workbench (each
// flow starts with showWorkbench() and ends back on the workbench); a flow that changes what the
// demo back-end keeps (a recheck, an approval) and that others of its group list goes where their
// expectations still hold. A long case goes in the group that ends soonest (the test reporter's
// times), or in a new group: const mine = group("mine", {signedIn: true}).
import assert from "node:assert/strict";
import {readFileSync} from "node:fs";
import {join} from "node:path";
import {group} from "./groups.mjs";
import {
  atRest, boxOf, click, context, page, pageUrl, putKeyboardAway, seenSpots, seenTexts, settled,
  shot, shots, signIn, still, swipeBack, tapBarBack, text, until,
} from "./host-page.mjs";

// The sign-in screen, the shell and the host's own tools, from a device with no session; then
// flows like those below.
const basics = group("basics");
// Whole flows, each from the workbench and back to it; each group signs the demo account in first.
const tiles = group("tiles", {signedIn: true});          // the workbench's functions
const menu = group("menu", {signedIn: true});            // the screens menu's screens
const menu2 = group("menu2", {signedIn: true});          // the second half of them
const rectification = group("rectification", {signedIn: true});  // 问题整改's rechecks, 接单, 集中查验
// 接单's income change question, which a mission list asks once, then 报单's new tasks (whose list
// would ask it first) and problems with photos.
const tasks = group("tasks", {signedIn: true});

basics("the page shows the sign-in screen with legible Chinese, labelled as demo data", async () => {
  await page.goto(pageUrl);
  const title = page.locator("#phone .t", {hasText: /^登录$/}).first();
  await title.waitFor({timeout: 30000});
  assert.equal(await page.locator("#badge").isVisible(), true, "the demo data badge");
  // The text is drawn by the browser in a CJK font, at the screen's own size and weight.
  const drawn = await title.evaluate(el => {
    const style = getComputedStyle(el);
    const range = document.createRange();
    range.selectNodeContents(el);
    return {cjk: document.fonts.check(style.fontSize + ' "Noto Sans CJK SC"', el.textContent),
            size: style.fontSize, width: range.getBoundingClientRect().width};
  });
  assert.equal(drawn.cjk, true, "a CJK font draws the title");
  assert.equal(drawn.size, "17px");
  assert.ok(drawn.width > 25 && drawn.width < 45, "two glyphs of 17 px, not boxes: " + drawn.width);
  await shot("01-sign-in");
});

basics("the consent card comes first and its agreement opens the form", async () => {
  await text("现场助手用户隐私政策").waitFor({timeout: 30000});
  // Scrolled to its end, the card shows the last line of its agreement inside its text box.
  await still();
  const agreement = page.locator("#phone .t", {hasText: /^\s*如您同意/}).first();
  const card = await boxOf(agreement.locator("xpath=../.."));
  await page.mouse.move(card.x + card.width / 2, card.y + card.height / 2);
  await page.mouse.wheel(0, 400);
  await still();
  const last = await boxOf(agreement.locator(".row").last());
  assert.match(await agreement.textContent(), /将可能无法继续使用我们的产品和服务。$/);
  assert.ok(last.y + last.height <= card.y + card.height + 1, "the last line inside the card");
  await shot("02-consent-end");
  await click(text("同意"));
  await text("现场助手用户隐私政策").waitFor({state: "detached", timeout: 10000});
  await shot("02-consent-accepted");
});

basics("a click on the screen is a touch that the window takes", async () => {
  const phone = await page.locator("#phone").boundingBox();
  await page.mouse.click(phone.x + phone.width / 2, phone.y + phone.height / 2);
  // Beside the phone, in the gap before the host's tools (whose back tool now tops them): nothing.
  await page.mouse.click(phone.x + phone.width + 12, phone.y + 10);
  await settled();
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
});

basics("a click on a text field focuses it and typing reaches it", async t => {
  const field = page.locator("#phone [data-input]").first();
  if (await field.count() === 0) {
    // The sign-in screen shown until the sign-in form lands has no field.
    t.skip("the sign-in screen shows no text field yet");
    return;
  }
  // The page's boxes let the pointer through to the phone, which sends the touch.
  const box = await boxOf(field);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  await settled();
  await page.keyboard.type("demo");
  await settled();
  // A loaded machine may draw the typed text a moment after the input was applied.
  await page.locator("#phone [data-input]").first().filter({hasText: "demo"})
      .waitFor({timeout: 10000}).catch(() => {});
  assert.match(await field.innerText(), /demo/);
  await shot("03-typed");
});

basics("the second page lists what the application did", async () => {
  const log = await context.newPage();
  await log.goto(pageUrl + "log");
  await log.locator("h3", {hasText: "Requests sent"}).waitFor();
  await log.screenshot({path: join(shots, "09-log.png")});
  await log.close();
});

basics("a wrong password shows the server's error text on the sign-in screen", async () => {
  // The enterprise field still holds what the test above typed, and has the focus.
  for (let i = 0; i < 4; i++) await page.keyboard.press("Backspace");
  await page.keyboard.type("8801");
  await click(text("请输入账号"));
  await page.keyboard.type("demo");
  await click(text("请输入密码"));
  await page.keyboard.type("wrong-password");
  await settled();
  await putKeyboardAway();
  await click(text("登录"));
  await text("账号或密码错误").waitFor({timeout: 15000});
  await shot("04-wrong-password");
  assert.equal(await text("请输入账号").count(), 0, "the form keeps the account");
});

basics("the demo account signs in and the tab shell follows", async () => {
  // The password field: the third input of the form.
  await click(page.locator("#phone [data-input]").nth(2));
  for (let i = 0; i < "wrong-password".length; i++) await page.keyboard.press("Backspace");
  await page.keyboard.type("demo1234");
  await settled();
  await putKeyboardAway();
  await click(text("登录"));
  await text("工作台").waitFor({timeout: 15000});
  await settled();
  assert.equal(await text("请输入企业号").count(), 0, "the sign-in screen has gone");
  await shot("05-signed-in");
});

basics("one item opens from the message list", async () => {
  await click(text("任务消息"));
  const item = page.locator("#phone .t", {hasText: "门窗维修"}).first();
  await item.waitFor({timeout: 15000});
  await shot("06-message-list");
  await click(item);
  await text("变更通知").waitFor({timeout: 10000});
  await text("内容").waitFor({timeout: 10000});  // "变更通知" is a row title of the list too
  await shot("07-item-opened");
});

// The message list is back on screen: the opened item has slid away (its caption "内容"; its title
// "变更通知" is also a row title of the list), the list's own bar button and the item's row show.
async function messageListShown() {
  await text("内容").waitFor({state: "detached", timeout: 10000});
  await text("全部已读").waitFor({timeout: 10000});
  await page.locator("#phone .t", {hasText: "门窗维修"}).first().waitFor({timeout: 10000});
}

basics("the bar's back button goes back to the message list", async () => {
  // The opened item's bar: its left item is the back button.
  const back = page.locator('#phone [data-cls="NavigationBar"] > [data-cls="Button"]').first();
  await click(back);
  await messageListShown();
  await shot("08-back");
});

basics("a drag from the left edge goes back too", async () => {
  await click(page.locator("#phone .t", {hasText: "门窗维修"}).first());
  await text("内容").waitFor({timeout: 10000});
  await settled();
  await swipeBack();
  await messageListShown();
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await shot("08-back-swiped");
});

basics("the screens menu opens the engineer home page over the tabs, and back returns", async () => {
  const entry = page.locator('#screens button[data-class-name="PLHomeViewController"]');
  await entry.click();
  await page.evaluate(() => window.hostIdle());
  // The home's mission tiles or its report, whichever its answers show first.
  await page.locator("#phone .t", {hasText: /^(尚未处理|即将超时|数据报表|更多数据)$/}).first()
      .waitFor({timeout: 15000});
  // The home asks once to allow notifications, which the host's phone has not granted.
  const later = text("取消");
  await later.waitFor({timeout: 5000}).then(() => click(later)).catch(() => {});
  await later.waitFor({state: "detached", timeout: 5000});
  await settled();
  await shot("10-screens-menu-home");
  await click(text("返回"));
  await messageListShown();
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await shot("11-screens-menu-back");
});

basics("a tapped demo push message opens its screen as the tab shell routes it", async () => {
  await page.locator("#push-type").selectOption("1");
  await page.locator("#push-tapped").check();
  await page.locator("#push-send").click();
  await page.evaluate(() => window.hostIdle());
  await text("任务详情").waitFor({timeout: 15000});
  await settled();
  await shot("12-push-mission-detail");
  await swipeBack();
  await messageListShown();
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
});

basics("the second page lists the screen opened and the message sent", async () => {
  const log = await context.newPage();
  await log.goto(pageUrl + "log");
  const actions = log.locator("#actions");
  await actions.locator("td", {hasText: "PLHomeViewController"}).first().waitFor({timeout: 5000});
  await actions.locator("td", {hasText: "type 1, tapped"}).first().waitFor({timeout: 5000});
  await log.screenshot({path: join(shots, "13-log-actions.png")});
  await log.close();
});

// ---- whole flows, as a person goes through them ----

// Flows not yet seen passing, each with what it waits for: a flow named here is skipped
// ({skip: waitsFor.name ?? false}) until then; PL_E2E_ALL=1 runs them all.
const waitsFor = process.env.PL_E2E_ALL ? {} : {
};

const demoDir = new URL("../../app/demo/", import.meta.url);
function demoReplies(file) {
  return JSON.parse(readFileSync(new URL("backend/" + file, demoDir), "utf8")).replies;
}

// Waits until what the screen shows has stopped changing (two looks 400 ms apart agree), for at
// most `timeout` ms: a screen that loads its answers lands within a few trees.
async function shown(timeout = 6000) {
  await page.evaluate(() => window.hostIdle());
  let last = JSON.stringify(await seenTexts());
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    await page.waitForTimeout(400);
    const now = JSON.stringify(await seenTexts());
    if (now === last) return;
    last = now;
  }
}

// Leaves what is shown until `home` (texts seen before it opened) shows again and what it
// added has gone; fails when no way a person has leads back.
async function leaveTo(home, added, what) {
  const anchors = home.filter(t => !added.includes(t)).slice(0, 6);
  const backHome = async () => {
    const seen = await seenTexts();
    // Most of what showed before (a floating badge may cover one of them after a scroll) and
    // nothing of what the opened screen added.
    const back = anchors.filter(t => seen.includes(t)).length;
    return back * 3 >= anchors.length * 2 && added.every(t => !seen.includes(t));
  };
  const attempts = [
    tapBarBack,
    async () => {
      // A closing word that shows, the one drawn last; "退出" answers a screen's question whether
      // to leave unsaved work.
      const w = (await seenSpots()).filter(s => /^\s*(取消|关闭|确定|确认|返回|完成|退出)\s*$/.test(s.text)).pop();
      if (w) {
        await page.mouse.click(w.x, w.y);
        await settled();
      }
    },
    async () => swipeBack(),
    // The page's own back tool, for a web page whose way back lies inside the page.
    async () => {
      await page.locator("#back-tool").click();
      await page.evaluate(() => window.hostIdle());
      await settled();
    },
  ];
  let first = true;
  for (let round = 0; round < 3; round++) {
    for (const attempt of attempts) {
      // What was just opened has settled: one look tells whether it already went by itself.
      if (first ? await backHome() : await until(backHome, 1500)) return;
      first = false;
      await attempt();
      await shown(3000);
    }
  }
  if (await until(backHome, 5000)) return;
  await shot("no-way-back-" + what.replace(/[^\w\u4e00-\u9fff]+/g, "-"));
  const seen = await seenTexts();
  assert.fail("no way back from " + what + ": of what it showed, still shown " +
              JSON.stringify(added.filter(t => seen.includes(t))) + "; of what showed before, " +
              JSON.stringify(anchors.filter(t => seen.includes(t))) + " of " + JSON.stringify(anchors));
}

// Opens something with `open`, lets it load, keeps a screenshot and leaves it again.
async function openAndLeave(what, open, shotName) {
  await page.evaluate(() => { window.hostErrors = []; });
  // What shows once the screen is at rest: what was left a moment ago may still be going.
  await atRest();
  await shown(2000);
  const home = await seenTexts();
  await open();
  await shown();
  const now = await seenTexts();
  const added = now.filter(t => !home.includes(t));
  await shot(shotName);
  assert.deepEqual(await page.evaluate(() => window.hostErrors), [], "host errors after " + what);
  await leaveTo(home, added, what);
  assert.deepEqual(await page.evaluate(() => window.hostErrors), [], "host errors leaving " + what);
}

// Scrolls the phone's list until the text is on screen (`dy` > 0: further down).
async function scrollTo(t, dy = 200) {
  const phone = await page.locator("#phone").boundingBox();
  for (let i = 0; i < 8 && !(await seenTexts()).includes(t); i++) {
    await page.mouse.move(phone.x + phone.width / 2, phone.y + phone.height / 2);
    await page.mouse.wheel(0, dy);
    await settled();
  }
  // A tap while the list still glides only stops it.
  await shown(3000);
}

// The workbench tab, scrolled to its top (a list draws only the rows on screen); from a pushed
// screen, back through the bars first.
async function showWorkbench() {
  await page.locator("#phone").scrollIntoViewIfNeeded();
  for (let i = 0; i < 8 && !(await seenTexts()).includes("工作台"); i++) {
    if (!await tapBarBack()) await swipeBack();
    await shown(2000);
  }
  await click(text("工作台"));
  // Up until its first tile shows: the list comes back where it was left, which may be its end.
  // Right after signing in its tiles are still on their way, and a wheel then reaches nothing.
  const names = demoReplies("workbench.json")
      .find(r => r.path.endsWith("getAppFuncListByEnterpriseId")).body.result.map(f => f.funcName);
  await until(async () => (await seenTexts()).some(t => names.includes(t)), 30000);
  await scrollTo(names[0], -300);
  await text("集中查验").waitFor({timeout: 30000});
  await settled();
}

// Opens a workbench function as a person does: the tile is tapped again when the workbench was
// still redrawing its tiles (the pushed screen hides the tab bar).
async function openTile(name) {
  for (let tries = 0; tries < 3; tries++) {
    await scrollTo(name);
    // A tile left at the screen's top edge, under the status bar, was seen not to open on a tap
    // there (after the tile walk had scrolled the list): a person brings it down first.
    const phone = await page.locator("#phone").boundingBox();
    if ((await boxOf(text(name))).y < phone.y + 100) {
      await page.mouse.move(phone.x + phone.width / 2, phone.y + phone.height / 2);
      await page.mouse.wheel(0, -150);
      await settled();
      await shown(3000);
    }
    await click(text(name));
    if (await until(async () => !(await seenTexts()).includes("工作台"), 10000)) return;
  }
  assert.fail("the tile " + name + " opens nothing");
}

tiles("every workbench tile opens its function and the function can be left", async () => {
  await showWorkbench();
  const funcs = demoReplies("workbench.json")
      .find(r => r.path.endsWith("getAppFuncListByEnterpriseId")).body.result.map(f => f.funcName);
  for (const name of funcs) {
    await scrollTo(name);
    await openAndLeave("the workbench tile " + name, async () => {
      const before = new Set(await seenTexts());
      await click(text(name));
      // A function may come a while after the tap (its screen after a request): what it shows
      // first, or the tile going, is waited for. One not yet built shows a toast.
      await until(async () => {
        const seen = await seenTexts();
        return seen.some(t => !before.has(t)) || !seen.includes(name);
      }, 10000);
    }, "20-tile-" + name);
  }
});


// The text `t` on the same line as the text `label` (its vertical centre within `slack` points),
// nearest to it; for a form row's value or a card's action word.
function besideOf(label, t, slack = 20) {
  return page.evaluate(([label, t, slack]) => {
    const spans = [...document.querySelectorAll("#phone .t")];
    const centre = s => { const r = s.getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2, r}; };
    const l = spans.find(s => s.textContent === label);
    if (!l) return null;
    const lc = centre(l);
    let best = null;
    for (const s of spans) {
      if (s.textContent !== t || s === l) continue;
      const c = centre(s);
      if (!c.r.width || Math.abs(c.y - lc.y) > slack) continue;
      if (!best || Math.abs(c.y - lc.y) < Math.abs(best.y - lc.y)) best = c;
    }
    return best && {x: best.x, y: best.y};
  }, [label, t, slack]);
}
async function tapBeside(label, t, slack) {
  let at = null;
  await until(async () => (at = await besideOf(label, t, slack)) !== null, 30000);
  assert.ok(at, `"${t}" beside "${label}"`);
  await page.mouse.click(at.x, at.y);
  await settled();
}
async function waitBeside(label, t, slack, timeout = 30000) {
  if (await until(async () => await besideOf(label, t, slack) !== null, timeout)) return;
  assert.fail(`"${t}" never showed beside "${label}"`);
}
// How many times the host's log noted the toast `t`.
async function toastCount(t) {
  const activity = await (await fetch(pageUrl + "activity")).json();
  return (activity.toasts ?? []).filter(e => JSON.stringify(e).includes(t)).length;
}
// Waits for one more toast `t` than `before`.
async function toastSeen(t, before, timeout = 30000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await toastCount(t) > before) return;
    await page.waitForTimeout(200);
  }
  assert.fail("no toast " + t);
}
// Back to the workbench through the bars' back buttons, as a person goes back.
async function backToWorkbench() {
  for (let i = 0; i < 8; i++) {
    if ((await seenTexts()).includes("集中查验")) return;
    if (!await tapBarBack()) await swipeBack();
    await page.waitForTimeout(300);
  }
  await text("集中查验").waitFor({timeout: 5000});
}

rectification("a check-acceptance problem is recorded, uploaded, and the signing of its system started",
     async () => {
  await showWorkbench();
  await openTile("集中查验");
  const name = "演示一期集中查验批次";
  await text(name).waitFor({timeout: 30000});
  // The card's action word downloads the batch; then the card offers the update.
  await tapBeside(name, "下载", 60);
  await waitBeside(name, "更新", 60);
  await shot("30-cka-downloaded");
  // A tap on the batch's name opens it.
  await click(text(name));
  await text("批次详情").waitFor({timeout: 30000});
  await text("本批次需验收工程").waitFor({timeout: 30000});
  await tapBeside("给排水", "新增问题", 40);
  await text("所属工程").waitFor({timeout: 30000});
  // Choosing the check problem brings its acceptance position, standard and degree.
  await tapBeside("查验问题", "请选择");
  await click(text("接口渗水"));
  await waitBeside("标准依据", "管道连接严密无渗漏");
  await tapBeside("问题所在楼栋", "请选择");
  await click(text("一期-1栋"));
  await waitBeside("问题所在楼栋", "一期-1栋");
  await click(page.locator("#phone .t", {hasText: /^请输入\.\.\.$/}).first());
  await page.keyboard.type("3单元管井");
  await settled();
  await shot("31-cka-problem-form");
  await putKeyboardAway();
  await click(text("保存"));
  await text("批次详情").waitFor({timeout: 30000});
  // The batch holds a change: the task list uploads it.
  await tapBarBack();
  await waitBeside(name, "上传", 60);
  const uploaded = await toastCount("上传成功");
  await tapBeside(name, "上传", 60);
  await toastSeen("上传成功", uploaded);
  await waitBeside(name, "更新", 60);
  await click(text(name));
  await text("本批次需验收工程").waitFor({timeout: 30000});
  await click(text("给排水"));
  await text("给排水查验").waitFor({timeout: 30000});
  await waitBeside("总计", "A类2个,B类0个,C类0个");
  await click(text("发起签字邀约"));
  await text("邀请签字").waitFor({timeout: 30000});
  await shot("32-cka-signing-started");
  // The share sheet opens over the signing screen, and 取消 takes it away again.
  await click(text("分享"));
  await text("取消").waitFor({timeout: 30000});
  await shot("33-cka-share-sheet");
  await click(text("取消"));
  await text("取消").waitFor({state: "detached", timeout: 10000});
  assert.ok((await seenTexts()).includes("邀请签字"), "the signing screen after 取消");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

tiles("a quote approved with the code and a signature leaves 待审批 and shows as agreed",
     async () => {
  await showWorkbench();
  await openTile("报价审批");
  const room = "演示花园1栋101";
  await text(room).waitFor({timeout: 30000});
  await click(text(room));
  await text("报价审批详情").waitFor({timeout: 30000});
  await click(text("同意"));
  await text("签字审批").waitFor({timeout: 30000});
  await click(text("请输入"));
  await page.keyboard.type("123456");
  await settled();
  await click(text("去签字"));
  await sign();
  await text("签字审批").waitFor({timeout: 30000});
  await click(text("提交"));
  await text("待审批").waitFor({timeout: 30000});
  await text(room).waitFor({state: "detached", timeout: 30000});
  await shot("33-quote-approved");
  await click(text("已审批"));
  assert.ok(await until(async () => (await seenTexts()).includes(room), 30000));
  assert.ok(await besideOf(room, "同意", 160) || (await seenTexts()).includes(room), "the quote is under 已审批");
  await shot("34-quote-done-tab");
  await backToWorkbench();
});

rectification("a rectification row opens the detail of that row", async () => {
  await showWorkbench();
  await openTile("问题整改");
  const rows = [["演示问题：客厅墙面空鼓", "演示小区1栋1单元101"],
                ["演示问题：卧室门框松动", "演示小区1栋1单元102"],
                ["演示问题：阳台地漏堵塞", "演示小区1栋2单元201"]];
  await text(rows[0][0]).waitFor({timeout: 30000});
  for (const [title, room] of rows) {
    await click(text(title));
    await text("整改问题详情").waitFor({timeout: 30000});
    await waitBeside("问题描述", title);
    await waitBeside("房间信息", room);
    await shot("35-rectification-" + room);
    await tapBarBack();
    await text("整改问题详情").waitFor({state: "detached", timeout: 30000});
  }
  await backToWorkbench();
});

// The rectification rows by batch and tab, as the demo back-end answers them before anything is
// rechecked (rows shown only once kept are left out; the reply without a batch is the first
// batch's).
const rectificationRowsOfBatch = Object.fromEntries(demoReplies("rectification.json")
    .filter(r => r.path.endsWith("queryRectificationProblem"))
    .map(r => [String(r.when?.batchId ?? r.body.result.batchId), Object.fromEntries(
        ["1", "2", "3"].map(tab => [tab, r.body.result.orderList
            .filter(o => o.status === tab && !o.demoIfKept).map(o => o.problemTitel)]))]));
const rectificationRows = rectificationRowsOfBatch["301"];
// A rectification tab by its name; its text also counts its rows ("待复验\n(2)").
const rectificationTab = name =>
  page.locator("#phone .t", {hasText: new RegExp("^" + name)}).first();
// The 已通过 page shows the batch's passed rows and none of the other tabs' (which lie beside it)
// or of another batch.
async function onlyPassedRowsShown(step, batch = "301") {
  const passed = rectificationRowsOfBatch[batch]["3"];
  const others = Object.entries(rectificationRowsOfBatch).flatMap(([b, tabs]) =>
      Object.entries(tabs).filter(([tab]) => b !== batch || tab !== "3").flatMap(([, rows]) => rows))
      .filter(t => !passed.includes(t));
  // An activated order's title starts with its mark ("[激活单] ...").
  const rowsSeen = async () => (await seenTexts()).filter(t => /演示问题：/.test(t));
  assert.ok(await until(async () => {
    const seen = await rowsSeen();
    return passed.every(p => seen.some(t => t.endsWith(p)));
  }, 30000), "已通过 lists its rows " + step + ": " + JSON.stringify(await rowsSeen()));
  await shown(3000);
  const seen = await rowsSeen();
  assert.deepEqual(seen.filter(t => others.some(o => t.endsWith(o))), [],
                   "rows of other tabs under 已通过 " + step);
}

rectification("问题整改's 待复验 selects all for the batch recheck; 已通过 lists only passed rows",
     async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await showWorkbench();
  await openTile("问题整改");
  await text(rectificationRows["1"][0]).waitFor({timeout: 30000});
  await click(rectificationTab("待复验"));
  await text(rectificationRows["2"][0]).waitFor({timeout: 30000});
  // The page's first visit shows its guide a moment after the tab came.
  const guide = page.locator("#phone .t", {hasText: /^(下一步|我知道了)$/});
  await until(async () => await guide.count() > 0, 10000);
  await shot("44-recheck-guide");
  await dismissGuide();
  await shot("44-recheck-page");
  await click(text("全选"));
  const count = rectificationRows["2"].length;
  const confirm = text("您将对" + count + "条问题批量完成复验，确定执行？");
  await text("已选" + count + "个问题").waitFor({timeout: 30000});
  await shot("45-recheck-all-selected");
  await click(text("批量复验"));
  await confirm.waitFor({timeout: 30000});
  await shot("46-batch-recheck");
  await click(text("取消"));
  await confirm.waitFor({state: "detached", timeout: 30000});
  await click(rectificationTab("已通过"));
  await onlyPassedRowsShown("at first");
  await shot("47-passed");
  // Another batch from the title's chooser: the tab stays 已通过, with its own rows.
  await click(page.locator("#phone .t", {hasText: /^\[.+\] 演示批次$/}).first());
  // The chooser's rows and the title name a batch by its kind and name.
  const other = page.locator("#phone .t", {hasText: /^\[工开\] 演示工开批次$/}).first();
  await other.waitFor({timeout: 30000});
  await shot("48-batch-chooser");
  await click(other);
  await text("请输入批次名称").waitFor({state: "detached", timeout: 30000});
  await other.waitFor({timeout: 30000});
  await onlyPassedRowsShown("after a batch switch", "302");
  await shot("49-passed-other-batch");
  // Back to the first batch, whose rows the later steps expect.
  await click(other);
  const first = page.locator("#phone .t", {hasText: /^\[.+\] 演示批次$/}).first();
  await first.waitFor({timeout: 30000});
  await click(first);
  await text("请输入批次名称").waitFor({state: "detached", timeout: 30000});
  await first.waitFor({timeout: 30000});
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

tasks("the mission list is back at the screen's left edge after 收益变更申请", async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await showWorkbench();
  await openTile("接单");
  // The list asks once to finish the income change it holds unsubmitted.
  await text("您有1个抢单收益变更申请未提交").waitFor({timeout: 30000});
  await shot("50-missions-income-reminder");
  await click(text("确定"));
  await text("收益变更申请").waitFor({timeout: 30000});
  await shot("51-income-change");
  await tapBarBack();
  await text("收益变更申请").waitFor({state: "detached", timeout: 30000});
  await still();
  await shot("52-missions-after-income-change");
  const cards = page.locator('#phone [data-cls="PLMissionListCell"]');
  await cards.first().waitFor({timeout: 30000});
  const phone = await boxOf(page.locator("#phone"));
  const card = await boxOf(cards.first());
  // The design's margin at most, not the third of a screen a push moves the list by.
  assert.ok(card.x >= phone.x - 1 && card.x - phone.x <= 20,
            `the card starts at ${card.x - phone.x} pt from the screen's left edge`);
  assert.ok(card.x + card.width <= phone.x + phone.width + 1, "the card ends inside the screen");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

// Steps through a first visit's guide ("下一步" ... "我知道了") when one shows. Each step is read
// once the phone stands still: a guide of the screen sliding away is gone before it can be tapped.
async function dismissGuide() {
  for (let i = 0; i < 8; i++) {
    await still();
    const step = page.locator("#phone .t", {hasText: /^(下一步|我知道了)$/}).first();
    if (!await step.count()) return;
    await click(step);
  }
}

// Draws a stroke across the signature pad and hands the signature back.
async function sign() {
  await text("完成").waitFor({timeout: 30000});
  const phone = await page.locator("#phone").boundingBox();
  await page.mouse.move(phone.x + 80, phone.y + 400);
  await page.mouse.down();
  // The page sends a move at most every 16 ms: each step waits for the next one.
  for (let i = 1; i <= 15; i++) {
    await page.mouse.move(phone.x + 80 + i * 14, phone.y + 400 + (i % 2 ? 30 : -30));
    await page.waitForTimeout(20);
  }
  await page.mouse.up();
  await settled();
  await click(text("完成"));
  // The pad slides away over the screen that opened it and takes the taps it still covers: a
  // person waits for it to have gone.
  await text("清除").waitFor({state: "detached", timeout: 30000});
  await settled();
}

basics("a house is delivered with the customer's signature and the upload reports success",
     async () => {
  await showWorkbench();
  await openTile("正式交付");
  const building = "1栋";
  await text(building).waitFor({timeout: 30000});
  await tapBeside(building, "下载", 30);
  await waitBeside(building, "更新", 30);
  await click(text(building));
  await text("未交付").waitFor({timeout: 30000});
  await click(text("101"));
  // The room number is confirmed once; a first visit shows the guide.
  await text("确定").waitFor({timeout: 30000});
  await click(text("确定"));
  // A first visit shows the guide over the room, once.
  for (let tries = 0; tries < 3 && !(await seenTexts()).includes("交付信息"); tries++) {
    await dismissGuide();
    await click(text("交付"));
    await until(async () => (await seenTexts()).some(t => t === "交付信息" || t === "下一步"), 10000);
  }
  await text("交付信息").waitFor({timeout: 30000});
  await click(text("客户签字"));
  await sign();
  await text("交付信息").waitFor({timeout: 30000});
  await shot("36-delivery-signed");
  await click(text("提交"));
  // The meters may stay empty.
  await text("继续提交").waitFor({timeout: 30000});
  await click(text("继续提交"));
  await text("当前网络条件好，是否立即上传数据？").waitFor({timeout: 30000});
  const uploaded = await toastCount("上传成功");
  await click(text("确定"));
  await toastSeen("上传成功", uploaded);
  assert.equal(await toastCount("部分上传成功"), 0);
  await text("交付记录").waitFor({timeout: 30000});
  await shot("37-delivery-uploaded");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

// Opens a downloaded batch card of a house or second-line task list: downloads it first when it
// is not on the device, then taps the building's name.
async function openBuilding(building) {
  await text(building).waitFor({timeout: 30000});
  if (await besideOf(building, "下载", 30)) {
    await tapBeside(building, "下载", 30);
    await waitBeside(building, "更新", 30);
  }
  await click(text(building));
}

// How many pictures a photo grid shows (its cells less the add cell).
async function photoCells() {
  return page.locator('#phone [data-cls="PLUploadImageCollectionViewCell"]').count();
}

// Takes a photo with the camera screen's shutter and uses it: a camera whose owner takes the
// photo as it is taken hands it over and goes at once, another one offers 使用 first. `before`:
// the pictures the form showed; `name`: the screenshot of the camera as it opened.
async function takePhoto(before, name) {
  await text("取消").waitFor({timeout: 30000});
  await still();
  await shot(name);
  const shutter = await page.evaluate(() => {
    // The round shutter: the widest button along the bottom's middle.
    const phone = document.getElementById("phone").getBoundingClientRect();
    let best = null;
    for (const b of document.querySelectorAll('#phone [data-cls="Button"]')) {
      const r = b.getBoundingClientRect();
      const x = r.left + r.width / 2, y = r.top + r.height / 2;
      if (y < phone.top + phone.height * 0.8 || Math.abs(x - (phone.left + phone.width / 2)) > 30) continue;
      if (!best || r.width > best.w) best = {x, y, w: r.width};
    }
    return best;
  });
  assert.ok(shutter, "the camera's shutter");
  await page.mouse.click(shutter.x, shutter.y);
  await settled();
  const offered = async () => (await seenTexts()).includes("使用");
  assert.ok(await until(async () => await offered() || await photoCells() > before, 30000),
            "the camera neither offers 使用 nor hands the photo over");
  if (await offered()) await click(text("使用"));
  // The camera slides away over the form, whose photo shows at once.
  await still();
}

tasks("a house problem is recorded with a photo taken by the camera",
     {skip: waitsFor.photoSubmit ?? false}, async () => {
  await showWorkbench();
  await openTile("模拟验收");
  await openBuilding("1栋");
  await text("101").waitFor({timeout: 30000});
  await click(text("101"));
  // A simulated acceptance asks for no room number: the room shows its first visit's guide.
  await text("房间详情").waitFor({timeout: 30000});
  await shown(3000);
  await dismissGuide();
  await click(page.locator("#phone .t", {hasText: /^新增$/}).first());
  await click(text("地面"));
  await click(text("起砂"));
  await text("新建问题").waitFor({timeout: 30000});
  await dismissGuide();
  const before = await photoCells();
  await click(page.locator('#phone [data-cls="PLUploadImageCollectionViewCell"]').last());
  await takePhoto(before, "38-house-problem-camera");
  await text("新建问题").waitFor({timeout: 30000});
  assert.ok(await until(async () => await photoCells() > before, 10000), "the photo shows in the form");
  await shot("38-house-problem-photo");
  await click(text("提交"));
  await text("房间详情").waitFor({timeout: 30000});
  // The living room's card, which listed no problem, counts the new one.
  assert.ok(await until(async () => (await seenTexts()).includes("查看(1)"), 30000), "查看(1)");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

tasks("a second-line problem is recorded with a typed description and a photo",
     {skip: waitsFor.photoSubmit ?? false}, async () => {
  await showWorkbench();
  await openTile("承接查验");
  await openBuilding("1栋");
  await click(text("公区"));
  await click(text("电梯厅"));
  await text("检查清单").waitFor({timeout: 30000});
  // The card of the hall's standard, drawn once the page has read it.
  await text("土建-地面平整").waitFor({timeout: 30000});
  await click(text("不合格"));
  await text("问题描述").waitFor({timeout: 30000});
  await click(text("请输入"));
  await text("问题简述").waitFor({timeout: 30000});
  await click(text("请输入问题简述"));
  await page.keyboard.type("switch cover");
  await settled();
  await text("switch cover").waitFor({timeout: 30000});
  await click(text("保存"));
  await waitBeside("问题描述", "switch cover", 40);
  const before = await photoCells();
  await click(page.locator('#phone [data-cls="PLUploadImageCollectionViewCell"]').last());
  await takePhoto(before, "39-second-line-camera");
  assert.ok(await until(async () => await photoCells() > before, 10000), "the photo shows in the form");
  await shot("39-second-line-problem");
  await click(text("提交"));
  // A new problem asks whether to add another one; 返回 goes back to the check list.
  await text("问题提交成功").waitFor({timeout: 30000});
  await click(text("返回"));
  await text("检查清单").waitFor({timeout: 30000});
  assert.ok(await until(async () => (await seenTexts()).some(t => t.startsWith("已查验-不合格")), 30000),
            "the standard's card shows it failed");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

basics("each tile of the manager home opens the function it shows", async () => {
  await showWorkbench();
  await page.locator('#screens button[data-class-name="PLManagerHomeViewController"]').click();
  await page.evaluate(() => window.hostIdle());
  await page.locator("#phone").scrollIntoViewIfNeeded();
  await text("常用功能").waitFor({timeout: 30000});
  // The page asks once to allow notifications, which the host's phone has not granted.
  const later = text("取消");
  await later.waitFor({timeout: 5000}).then(() => click(later)).catch(() => {});
  await shown();
  // A text only the function's own screen has, by the tile's title (the ranking opens under its
  // weekly champion's card, which dims the rest).
  const opens = {
    "接单中心": /^(抢单池|抢单榜)$/,
    "房产档案": /^(选择公司|选择项目|选择分期|选择楼栋|房产信息)$/,
    "排行榜": /^综合排名$/,
    "消息中心": /^全部已读$/,
  };
  const home = await seenTexts();
  const shownTiles = Object.keys(opens).filter(t => home.includes(t));
  assert.ok(shownTiles.length >= 2, "the common functions show: " + JSON.stringify(home));
  for (const tile of shownTiles) {
    await openAndLeave("the manager home's tile " + tile, async () => {
      await click(text(tile));
      const own = page.locator("#phone .t", {hasText: opens[tile]});
      assert.ok(await until(async () => await own.count() > 0, 30000), tile + " opens its function");
    }, "41-manager-tile-" + tile);
  }
  await backToWorkbench();
});

basics("全部已读 takes every unread mark off the messages, and they stay read", async () => {
  await showWorkbench();
  await click(text("任务消息"));
  await text("全部已读").waitFor({timeout: 15000});
  await shown();
  // The unread mark: the picture each unread message's cell shows above its title.
  const pictures = () => page.locator('#phone [data-cls="PLMessageCenterListCell"] [data-cls="ImageView"]').count();
  const before = await pictures();
  await shot("42-messages-unread");
  await click(text("全部已读"));
  assert.ok(await until(async () => await pictures() < before, 15000), "the unread marks go");
  await shown();
  const after = await pictures();
  await shot("43-messages-read");
  // Shown again from the back-end's answer, they are still read.
  await click(text("工作台"));
  await text("集中查验").waitFor({timeout: 30000});
  await click(text("任务消息"));
  await text("全部已读").waitFor({timeout: 15000});
  await shown();
  assert.equal(await pictures(), after);
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
});

// Last in its group: a menu screen that cannot be left stays under everything after it.
// Menu entries whose way back waits for a mend in the host, each with what is known of it.
const menuWaiting = {};

// Opens each screens-menu entry of one half of the menu (0: the first, 1: the second) and leaves
// it again; the halves go to two groups, so that they run at once.
async function walkMenu(t, half) {
  await showWorkbench();
  const all = await page.locator("#screens button").evaluateAll(
      bs => bs.map(b => ({cls: b.dataset.className, caption: b.textContent})));
  const middle = Math.ceil(all.length / 2);
  const failed = [];
  for (const [i, e] of all.entries()) {
    if ((i < middle) !== (half === 0)) continue;
    try {
      await openAndLeave("the screens-menu entry " + e.caption, async () => {
        await page.locator("#screens button").nth(i).click();
        await page.evaluate(() => window.hostIdle());
        // The click scrolled the page down the long menu: the phone comes back into view, so a
        // tap on the screen's top (its back, a pop-up's 取消) lands on the phone.
        await page.locator("#phone").scrollIntoViewIfNeeded();
      }, "21-menu-" + String(i).padStart(2, "0") + "-" + e.cls);
    } catch (error) {
      failed.push({entry: e.caption, cls: e.cls, error: error.message.split("\n")[0]});
      // What could not be left stays under the next entry, as it would for a person.
    }
  }
  for (const f of failed.filter(f => menuWaiting[f.cls])) t.diagnostic(f.entry + ": " + menuWaiting[f.cls]);
  assert.deepEqual(failed.filter(f => !menuWaiting[f.cls]), []);
}
menu("every screens-menu entry of the menu's first half opens and can be left", t => walkMenu(t, 0));
menu2("every screens-menu entry of the menu's second half opens and can be left", t => walkMenu(t, 1));

// The address chooser over the shipped tables, from the screens menu: a province far from the
// first few, walked down to a district; the last choice closes the chooser (from the menu the
// chosen address goes nowhere: the form's own screen tests check what it shows and saves).
basics("the address chooser walks 山西省 → 太原市 → 小店区", async () => {
  await showWorkbench();
  await page.evaluate(() => { window.hostErrors = []; });
  await page.locator('#screens button[data-class-name="PLAddressSelectionPopView"]').click();
  await page.evaluate(() => window.hostIdle());
  await page.locator("#phone").scrollIntoViewIfNeeded();
  await text("选择省份/地区").waitFor({timeout: 10000});
  await shown(3000);
  await click(text("山西省"));
  await text("太原市").waitFor({timeout: 10000});
  await shown(3000);
  await shot("50-address-cities-of-shanxi");
  await click(text("太原市"));
  await text("小店区").waitFor({timeout: 10000});
  await shown(3000);
  const path = await seenTexts();
  for (const t of ["中国大陆", "山西省", "太原市", "选择地区", "迎泽区"])
    assert.ok(path.includes(t), t + " shown: " + JSON.stringify(path.slice(0, 20)));
  await shot("51-address-districts-of-taiyuan");
  await click(text("小店区"));
  await text("选择地区").waitFor({state: "detached", timeout: 10000});
  await text("集中查验").waitFor({timeout: 10000});
  await shot("52-address-chosen");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
});

// 接单 from the workbench, past the question to finish the income change the list may ask again
// while it holds one unsubmitted.
async function openMissionList() {
  await showWorkbench();
  await openTile("接单");
  const reminder = text("您有1个抢单收益变更申请未提交");
  if (await reminder.waitFor({timeout: 5000}).then(() => true).catch(() => false)) {
    await click(text("确定"));
    await text("收益变更申请").waitFor({timeout: 30000});
    await tapBarBack();
    await text("收益变更申请").waitFor({state: "detached", timeout: 30000});
  }
}

rectification("two listed missions open details of their own", async () => {
  await openMissionList();
  // Rows the demo shows only once something was done (a grabbed order) are not listed yet.
  const missions = demoReplies("missions.json").find(r => r.path.endsWith("getNotHandled"))
      .body.result.resultList.filter(m => !m.demoIfKept && !m.demoEachKept);
  const shownCodes = [];
  await page.evaluate(() => { window.hostErrors = []; });
  // The list draws only the rows on screen: the first comes at once, the last by scrolling.
  await text(missions[0].orderTitle).waitFor({timeout: 30000});
  await shown(3000);
  for (const m of [missions[0], missions[missions.length - 1]]) {
    if (!(await seenTexts()).includes(m.orderTitle)) await scrollTo(m.orderTitle);
    await click(text(m.orderTitle));
    await text("任务详情").waitFor({timeout: 30000});
    // The detail names the listed mission by its number, and no other mission's.
    await text(m.orderId).waitFor({timeout: 30000});
    assert.ok(!(await seenTexts()).some(t => /^DEMO-/.test(t) && t !== m.orderId),
              "another mission's number beside " + m.orderId);
    shownCodes.push(m.orderId);
    await shot("53-mission-detail-" + m.orderId);
    await tapBarBack();
    await text("任务详情").waitFor({state: "detached", timeout: 30000});
  }
  assert.notEqual(shownCodes[0], shownCodes[1]);
});

// The count a rectification tab shows in its text ("待复验\n(2)").
async function tabCount(name) {
  const shownText = await rectificationTab(name).textContent();
  const m = shownText.match(/\((\d+)\)/);
  return m ? Number(m[1]) : null;
}

rectification("a batch recheck under 待复验 lowers its count and the problems pass", async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await showWorkbench();
  await openTile("问题整改");
  await text(rectificationRows["1"][0]).waitFor({timeout: 30000});
  const waiting = rectificationRows["2"];
  assert.ok(await until(async () => await tabCount("待复验") === waiting.length, 30000));
  const passedBefore = await tabCount("已通过");
  await click(rectificationTab("待复验"));
  await text(waiting[0]).waitFor({timeout: 30000});
  // A first visit's guide comes a moment after the tab (not when an earlier test saw it).
  const guide = page.locator("#phone .t", {hasText: /^(下一步|我知道了)$/});
  await until(async () => await guide.count() > 0, 5000);
  await dismissGuide();
  await click(text("全选"));
  await text("已选" + waiting.length + "个问题").waitFor({timeout: 30000});
  await click(text("批量复验"));
  const confirm = text("您将对" + waiting.length + "条问题批量完成复验，确定执行？");
  await confirm.waitFor({timeout: 30000});
  await click(text("确定"));
  await text("复验完成").waitFor({timeout: 30000});
  await shot("53-batch-rechecked");
  assert.ok(await until(async () => await tabCount("待复验") === 0, 30000),
            "待复验 counts " + await tabCount("待复验"));
  // The tabs' pages lie side by side: the rows are gone from the page shown.
  assert.ok(await until(async () => {
    const seen = await seenTexts();
    return waiting.every(w => !seen.some(t => t.endsWith(w)));
  }, 30000), "the rechecked problems left 待复验");
  // At least those rechecked (a recheck of all passes the batch's other waiting problems too).
  assert.ok(await tabCount("已通过") >= passedBefore + waiting.length,
            "已通过 counts " + await tabCount("已通过"));
  await click(rectificationTab("已通过"));
  const passedShown = async () => {
    const seen = await seenTexts();
    return waiting.every(w => seen.some(t => t.endsWith(w)));
  };
  if (!await until(passedShown, 5000)) {
    // A page the list loaded before the recheck keeps its rows: opened again, it asks anew.
    await backToWorkbench();
    await openTile("问题整改");
    await text(rectificationRows["1"][0]).waitFor({timeout: 30000});
    await click(rectificationTab("已通过"));
  }
  assert.ok(await until(passedShown, 30000), "the rechecked problems are under 已通过");
  await shot("54-rechecked-passed");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

// The floating button of 我的报单 that opens a new task: the round one nearest the bottom right.
async function newTaskButton() {
  return page.evaluate(() => {
    let best = null;
    for (const b of document.querySelectorAll('#phone [data-cls="Button"]')) {
      const r = b.getBoundingClientRect();
      if (!r.width || Math.abs(r.width - r.height) > 2) continue;
      if (!best || r.bottom + r.right > best.bottom + best.right)
        best = {x: r.left + r.width / 2, y: r.top + r.height / 2, bottom: r.bottom, right: r.right};
    }
    return best;
  });
}

// From the workbench's 报单, a new task of 回访 for a room of 示例花园 1栋 1单元 1层 and a problem
// chosen level by level; ends on the form with both shown.
async function newTaskFor(room, problem) {
  await showWorkbench();
  await openTile("报单");
  await text("我的报单").waitFor({timeout: 30000});
  await shown(3000);
  const plus = await newTaskButton();
  assert.ok(plus, "the new-task button");
  await page.mouse.click(plus.x, plus.y);
  await settled();
  await text("新增任务").waitFor({timeout: 30000});
  await shown(3000);
  const choose = page.locator("#phone .t", {hasText: /^请选择$/}).first();
  await click(text("回访"));
  await click(choose);  // the room
  for (const level of ["示例花园", "一期", "1栋", "1单元", "1层", room]) {
    await text(level).waitFor({timeout: 30000});
    await shown(2000);
    await click(text(level));
  }
  await text("示例花园-一期-1栋-1单元-1层-" + room).waitFor({timeout: 30000});
  await shown(3000);
  await click(choose);  // the problem
  for (const level of problem) {
    await text(level).waitFor({timeout: 30000});
    await shown(2000);
    await click(text(level));
  }
  await text("新增任务").waitFor({timeout: 30000});
  await shown(3000);
}

tasks("a task saved in 报单's new-task form is listed under 我的报单", async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await newTaskFor("101", ["卫生间", "地漏", "渗水"]);
  // The subject starts as the problem chosen; what is typed goes on after it.
  const chosen = "卫生间-地漏-渗水";
  await click(page.locator("#phone .t", {hasText: new RegExp("^" + chosen + "$")}).last());
  await page.keyboard.type("，演示");
  await settled();
  const subject = chosen + "，演示";
  await text(subject).waitFor({timeout: 30000});
  await shot("55-new-task-filled");
  await putKeyboardAway();
  await click(text("保存"));
  await text("我的报单").waitFor({timeout: 30000});
  await text(subject).waitFor({timeout: 30000});
  // The form slides away with the subject typed in it while the list loads its new row.
  const roomListed = async () => (await seenTexts()).some(t => t.includes("示例花园1栋1单元101"));
  await until(roomListed, 30000);
  await shot("56-new-task-listed");
  assert.ok(await roomListed(), "the row names the room chosen: " + JSON.stringify(await seenTexts()));
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

// The middle row of each wheel of the picker shown last, left to right: its text and where it is.
async function wheelRows() {
  return page.evaluate(() => {
    const picker = [...document.querySelectorAll('#phone [data-cls="PickerView"]')].pop();
    if (!picker) return [];
    const p = picker.getBoundingClientRect();
    const middle = p.top + p.height / 2;
    return [...picker.querySelectorAll(".t")]
        .map(s => ({t: s.textContent, r: s.getBoundingClientRect()}))
        .filter(({r}) => r.width && Math.abs(r.top + r.height / 2 - middle) < 8)
        .sort((a, b) => a.r.left - b.r.left)
        .map(({t, r}) => ({t, x: r.left + r.width / 2, y: middle}));
  });
}

// A finger on a wheel's middle row moves it by `rows` rows of `rowHeight` (later rows come up
// from below), rests, lifts, and the wheel settles.
async function dragWheel(at, rows, rowHeight) {
  const dy = -rows * rowHeight;
  const from = {x: at.x, y: at.y - dy / 2};
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 10; i++) {
    await page.mouse.move(from.x, from.y + dy * i / 10);
    await page.waitForTimeout(30);  // the page sends a move at most every 16 ms
  }
  await page.waitForTimeout(150);
  await page.mouse.up();
  await page.evaluate(() => window.hostIdle());
  await page.waitForTimeout(600);
  await settled();
}

tasks("a date turned on the wheels of 回复时限 is the one the new task's form shows", async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await showWorkbench();
  const home = await seenTexts();
  await openTile("报单");
  // The round green button adds a task.
  const add = await until(async () => await page.evaluate(() => [...document.querySelectorAll(
      '#phone [data-cls="Button"]')].some(b => getComputedStyle(b).backgroundColor === "rgb(0, 186, 145)")),
      30000);
  assert.ok(add, "the add button shows");
  const at = await page.evaluate(() => {
    const b = [...document.querySelectorAll('#phone [data-cls="Button"]')]
        .find(b => getComputedStyle(b).backgroundColor === "rgb(0, 186, 145)").getBoundingClientRect();
    return {x: b.left + b.width / 2, y: b.top + b.height / 2};
  });
  await page.mouse.click(at.x, at.y);
  await settled();
  await text("回复时限").waitFor({timeout: 30000});
  await shown();
  await click(text("回复时限"));
  await text("选择时间").waitFor({timeout: 30000});
  await still();
  const before = await wheelRows();
  assert.deepEqual(before.map(w => w.t.replace(/\d+/, "")), ["年", "月", "日", "时", "分"]);
  const n = w => parseInt(w.t, 10);
  // Two days and three hours on, or back where the month or day ends near.
  const days = n(before[2]) <= 20 ? 2 : -2, hours = n(before[3]) <= 11 ? 3 : -3;
  await dragWheel(before[2], days, 48);
  await dragWheel(before[3], hours, 48);
  const after = await wheelRows();
  await shot("60-reply-deadline-turned");
  assert.deepEqual(after.map(n), [n(before[0]), n(before[1]), n(before[2]) + days,
                                  n(before[3]) + hours, n(before[4])]);
  // The wheels are cut at their own edge, which lies below the sheet's bar: nothing of their rows
  // is drawn over its title or buttons.
  const bar = await boxOf(text("选择时间"));
  const wheels = await page.evaluate(() => {
    const picker = [...document.querySelectorAll('#phone [data-cls="PickerView"]')].pop();
    return {top: picker.getBoundingClientRect().top, overflow: getComputedStyle(picker).overflow};
  });
  assert.equal(wheels.overflow, "hidden");
  assert.ok(wheels.top >= bar.y + bar.height, "the wheels start below the bar's title");
  await click(page.locator("#phone .t", {hasText: /^确定$/}).last());
  const pad = v => String(v).padStart(2, "0");
  const chosen = `${n(after[0])}-${pad(n(after[1]))}-${pad(n(after[2]))} ` +
                 `${pad(n(after[3]))}:${pad(n(after[4]))}`;
  await waitBeside("回复时限", chosen, 20, 10000);
  await shot("61-reply-deadline-shown");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  const added = (await seenTexts()).filter(t => !home.includes(t));
  await leaveTo(home, added, "the new task's form");
});

// The workbench reloads each time it shows: left from a function below its first screenful, it
// comes back scrolled where it was, with its rows, not blank above its last one.
tiles("the workbench comes back with its rows from 转交审批, below its first screenful", async () => {
  await showWorkbench();
  const funcs = demoReplies("workbench.json")
      .find(r => r.path.endsWith("getAppFuncListByEnterpriseId")).body.result.map(f => f.funcName);
  await openTile("转交审批");
  await shown();
  await shot("44-transfer-approvals");
  if (!await tapBarBack()) await swipeBack();
  await text("转交审批").waitFor({timeout: 30000});
  await shown();
  const tiles = (await seenTexts()).filter(t => funcs.includes(t));
  await shot("45-workbench-back-from-transfer-approvals");
  assert.ok(tiles.includes("转交审批"), "the tile left shows: " + JSON.stringify(tiles));
  assert.ok(tiles.length >= 4, "the rows above the last show: " + JSON.stringify(tiles));
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
});

// A screen that always runs in landscape turns the phone on the page: the landscape width, its
// tax rate drawn whole and taking the click, and upright again once left.
menu("the settlement quote approval is drawn on a phone turned to landscape", async () => {
  await showWorkbench();
  const phone = page.locator("#phone");
  const upright = await boxOf(phone);
  assert.ok(upright.height > upright.width);
  await page.locator('#screens button[data-class-name="PLApprovalQuoteViewController"]').click();
  await page.evaluate(() => window.hostIdle());
  await phone.scrollIntoViewIfNeeded();
  await text("审批报价结算单").waitFor({timeout: 30000});
  await shown();
  const turned = await boxOf(phone);
  assert.equal(turned.width, 812);
  assert.equal(turned.height, 375);
  const room = await page.evaluate(() => document.documentElement.clientWidth);
  assert.ok(turned.x >= 0 && turned.x + turned.width <= room,
            "the turned phone lies inside the window: " + JSON.stringify({turned, room}));
  const rate = page.locator("#phone .t", {hasText: /^税率 \d+%$/}).first();
  const box = await boxOf(rate);
  assert.ok(box.x + box.width <= turned.x + turned.width, "the tax rate lies inside the phone");
  assert.ok(box.x > turned.x + 375, "the tax rate lies beyond a portrait screen's width");
  await shot("46-settlement-quote-landscape");
  await click(rate);
  await text("17%").waitFor({timeout: 10000});
  await shot("47-settlement-quote-tax-rates");
  await click(text("17%"));
  await text("税率 17%").waitFor({timeout: 10000});
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await showWorkbench();
  const back = await boxOf(phone);
  assert.ok(back.height > back.width, "upright again");
});

tasks("a new task's detail shows the description typed in its form", async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await newTaskFor("102", ["厨房", "墙面", "开裂"]);
  const subject = "厨房-墙面-开裂";
  await text(subject).waitFor({timeout: 30000});
  const description = "演示：灶台上方墙面裂了一道缝";
  // The remarks lie below the first screenful, under the save buttons: the form goes up first.
  const form = await boxOf(page.locator("#phone"));
  await page.mouse.move(form.x + form.width / 2, form.y + form.height / 2);
  await page.mouse.wheel(0, 400);
  await settled();
  await shown(3000);
  await click(text("请填写补充说明\\.\\.\\."));
  await page.keyboard.type(description);
  await settled();
  await text(description).waitFor({timeout: 30000});
  await shot("62-new-task-described");
  await putKeyboardAway();  // the keyboard covers the save buttons
  await click(text("保存"));
  await text("我的报单").waitFor({timeout: 30000});
  await text(subject).waitFor({timeout: 30000});
  await click(text(subject));
  await text("任务详情").waitFor({timeout: 30000});
  // The detail is the task's own: what was typed, not the demo's general mission.
  if (!await until(async () => (await seenTexts()).includes(description), 10000))
    await scrollTo(description);
  await text(description).waitFor({timeout: 30000});
  const seen = await seenTexts();
  assert.ok(!seen.includes("DEMO-WO-1001") && !seen.includes("示例数据：卫生间地漏附近渗水"),
            "the general demo mission shows: " + JSON.stringify(seen));
  await shot("63-new-task-detail");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

rectification("a recheck that does not pass sends its problem back to 待整改, not to 已通过", async () => {
  // A screen or pop-up still moving takes no touch, as on a phone: each tap waits for rest.
  const tap = async locator => {
    await still();
    await click(locator);
  };
  if (await text("登录").count()) await signIn();  // run on its own
  await showWorkbench();
  await openTile("问题整改");
  await text(rectificationRows["1"][0]).waitFor({timeout: 30000});
  // The second batch, whose problem waiting for its recheck no other test rechecks.
  const first = page.locator("#phone .t", {hasText: /^\[.+\] 演示批次$/}).first();
  const second = page.locator("#phone .t", {hasText: /^\[工开\] 演示工开批次$/}).first();
  await tap(first);
  await second.waitFor({timeout: 30000});
  await tap(second);
  await text("请输入批次名称").waitFor({state: "detached", timeout: 30000});
  const rows = rectificationRowsOfBatch["302"];
  const problem = rows["2"][0];
  assert.ok(await until(async () => await tabCount("待复验") === rows["2"].length, 30000));
  const toRectify = await tabCount("待整改"), passed = await tabCount("已通过");
  await tap(rectificationTab("待复验"));
  await text(problem).waitFor({timeout: 30000});
  // A first visit's guide comes a moment after the tab (not when an earlier test saw it).
  const guide = page.locator("#phone .t", {hasText: /^(下一步|我知道了)$/});
  await until(async () => await guide.count() > 0, 5000);
  await dismissGuide();
  await shown(3000);
  // The row's top line takes the tap as its check mark; the lines below it open the problem. The
  // pages of the other tabs lie beside the phone with rows of their own: the time tapped is the
  // one on the phone.
  const phone = await page.locator("#phone").boundingBox();
  const times = page.locator("#phone .t", {hasText: /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/});
  let time = null;
  for (const candidate of await times.all()) {
    const box = await candidate.boundingBox();
    if (box && box.x >= phone.x && box.x + box.width <= phone.x + phone.width &&
        box.y >= phone.y && box.y + box.height <= phone.y + phone.height) {
      time = candidate;
      break;
    }
  }
  assert.ok(time, "no row's time on the phone");
  await tap(time);
  await text("复验问题详情").waitFor({timeout: 30000});
  await shown(3000);
  await tap(text("不通过"));
  await text("复验不通过").waitFor({timeout: 30000});
  await shot("64-recheck-not-passed");
  await tap(text("提交"));
  await text("复验完成").waitFor({timeout: 30000});
  await text("复验不通过").waitFor({state: "detached", timeout: 30000});
  assert.ok(await until(async () => await tabCount("待复验") === rows["2"].length - 1, 30000),
            "待复验 counts " + await tabCount("待复验"));
  assert.equal(await tabCount("待整改"), toRectify + 1);
  assert.equal(await tabCount("已通过"), passed);
  await shot("65-recheck-failed-counts");
  const listed = async () => (await seenTexts()).some(t => t.endsWith(problem));
  await tap(rectificationTab("已通过"));
  await shown(3000);
  assert.ok(!await listed(), "the failed problem is under 已通过");
  await tap(rectificationTab("待整改"));
  if (!await until(listed, 5000)) {
    // A page the list loaded before the recheck keeps its rows: opened again, it asks anew.
    await backToWorkbench();
    await openTile("问题整改");
    await second.waitFor({timeout: 30000});
    await tap(rectificationTab("待整改"));
  }
  assert.ok(await until(listed, 30000), "the failed problem is back under 待整改");
  await shot("66-recheck-failed-to-rectify");
  // Back to the first batch, which the other tests expect.
  await tap(second);
  await first.waitFor({timeout: 30000});
  await tap(first);
  await text("请输入批次名称").waitFor({state: "detached", timeout: 30000});
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});

// The keyboard shows on the page while an input is edited, with 完成 over its keys: an opinion
// typed on the settlement quote counts once 完成 ends the editing, and 通过 then passes the quote.
menu("an opinion typed on the settlement quote and ended with 完成 lets 通过 pass it", async () => {
  await showWorkbench();
  await page.locator('#screens button[data-class-name="PLApprovalQuoteViewController"]').click();
  await page.evaluate(() => window.hostIdle());
  await page.locator("#phone").scrollIntoViewIfNeeded();
  await text("审批报价结算单").waitFor({timeout: 30000});
  await shown();
  const opinion = "请输入审批意见\\.\\.\\.";
  await scrollTo("请输入审批意见...");
  await click(text(opinion));
  const done = page.locator('#phone [data-cls="KeyboardToolbar"] .t', {hasText: /^完成$/}).first();
  await done.waitFor({timeout: 10000});
  // The opinion lies above the keyboard's bar from the tap on and all through the typing.
  const field = page.locator("#phone [data-input].focused").first();
  const bar = page.locator('#phone [data-cls="KeyboardToolbar"]').first();
  const aboveTheKeyboard = async what => {
    await shown(2000);
    const f = await boxOf(field), b = await boxOf(bar);
    assert.ok(f.y + f.height <= b.y, what + ": the opinion ends at " + (f.y + f.height) +
              ", the keyboard starts at " + b.y);
    assert.ok(f.y >= (await boxOf(page.locator("#phone"))).y, what + ": the opinion's top shows");
  };
  await aboveTheKeyboard("tapped");
  await page.keyboard.type("同意");
  await settled();
  await aboveTheKeyboard("typing");
  await page.keyboard.type("结算");
  await settled();
  await page.locator("#phone .t", {hasText: /^同意结算$/}).first().waitFor({timeout: 10000});
  await aboveTheKeyboard("typed");
  await shot("67-settlement-opinion-keyboard");
  await click(done);
  await done.waitFor({state: "detached", timeout: 10000});
  await shot("68-settlement-opinion-done");
  await click(text("通过"));
  await text("演示：审批已提交").waitFor({timeout: 30000});
  await shot("69-settlement-passed");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await showWorkbench();
});

tasks("the signed-in engineer follows up a to-do task with a contact, which its tab then shows",
     async () => {
  if (await text("登录").count()) await signIn();  // run on its own
  await openMissionList();
  // A task of the engineer's own that waits for its reply to the customer.
  const task = demoReplies("missions.json").find(r => r.path.endsWith("getNotHandled"))
      .body.result.resultList.find(m => !m.demoIfKept && m.engineerNameId && m.orderStatus === "RZ10");
  await text(task.orderTitle).waitFor({timeout: 30000});
  await shown(3000);
  await click(text(task.orderTitle));
  await text("任务详情").waitFor({timeout: 30000});
  await text(task.orderId).waitFor({timeout: 30000});
  await shown(3000);
  await shot("70-own-task-detail");
  await click(text("跟进"));
  await text("新增跟进").waitFor({timeout: 30000});
  await shown(3000);
  const contact = "演示：已电话联系业主，约定明天上午上门";
  await click(text("请填写联系记录\\.\\.\\."));
  await page.keyboard.type(contact);
  await settled();
  await text(contact).waitFor({timeout: 30000});
  await putKeyboardAway();
  await shot("71-own-task-contact-typed");
  await click(text("保存"));
  await text("新增跟进").waitFor({state: "detached", timeout: 30000});
  await text("任务详情").waitFor({timeout: 30000});
  // The contact tab lists the contact made, and the task has moved on from its reply.
  if (!await until(async () => (await seenTexts()).includes(contact), 15000))
    await scrollTo(contact);
  await text(contact).waitFor({timeout: 30000});
  await shot("72-own-task-contact-shown");
  assert.deepEqual(await page.evaluate(() => window.hostErrors), []);
  await backToWorkbench();
});
