// Shows the application's windows from the host's view tree and sends a person's input back.
"use strict";

const phone = document.getElementById("phone");
const keys = document.getElementById("keys");
const statusText = document.getElementById("status");
let version = -1;

// ---- drawing ----

const CORNERS = [[1, "borderTopLeftRadius"], [2, "borderTopRightRadius"],
                 [4, "borderBottomLeftRadius"], [8, "borderBottomRightRadius"]];

function px(v) { return v + "px"; }

// One line of a text where the platform laid it out, each run in its own font and colour.
function textRow(row) {
  const line = document.createElement("span");
  line.className = "row";
  const ls = line.style;
  ls.left = px(row.x); ls.top = px(row.y); ls.height = px(row.h); ls.lineHeight = px(row.h);
  ls.fontSize = px(Math.max(...row.runs.map(r => r.size)));
  for (const r of row.runs) {
    if (r.pic) {
      // An attachment stands on the baseline, raised by its bounds' y.
      const img = document.createElement(r.pic.id ? "img" : "span");
      if (r.pic.id) img.src = "/image/" + r.pic.id + ".png";
      img.className = "pic";
      Object.assign(img.style, {width: px(r.pic.w), height: px(r.pic.h), verticalAlign: px(r.pic.y)});
      line.appendChild(img);
      continue;
    }
    const run = document.createElement("span");
    run.textContent = r.s;
    const rs = run.style;
    rs.fontSize = px(r.size); rs.fontWeight = r.weight; rs.color = r.color;
    if (r.kern) rs.letterSpacing = px(r.kern);
    const lines = [r.u && "underline", r.strike && "line-through"].filter(Boolean);
    if (lines.length) rs.textDecoration = lines.join(" ");
    line.appendChild(run);
  }
  return line;
}

function build(node, parent) {
  const el = document.createElement("div");
  el.dataset.cls = node.cls;
  const s = el.style;
  s.left = px(node.x); s.top = px(node.y); s.width = px(node.w); s.height = px(node.h);
  if (node.t) {
    s.transform = "matrix(" + node.t.join(",") + ")";
    s.transformOrigin = (node.ax ?? 0.5) * 100 + "% " + (node.ay ?? 0.5) * 100 + "%";
  }
  if (node.alpha !== undefined) s.opacity = node.alpha;
  if (node.clip) s.overflow = "hidden";
  if (node.bg) s.backgroundColor = node.bg;
  if (node.pattern) {
    // Repeated from the bounds' origin, as the view tiles it.
    s.backgroundImage = "url(/image/" + node.pattern.id + ".png)";
    s.backgroundSize = px(node.pattern.w) + " " + px(node.pattern.h);
    s.backgroundPosition = px(-(node.bx ?? 0)) + " " + px(-(node.by ?? 0));
  }
  if (node.radius) {
    const mask = node.corners ?? 15;
    for (const [bit, name] of CORNERS) if (mask & bit) s[name] = px(node.radius);
  }
  if (node.border) s.border = px(node.border.w) + " solid " + node.border.c;
  if (node.shadow) {
    s.boxShadow = px(node.shadow.x) + " " + px(node.shadow.y) + " " + px(node.shadow.r) + " " + node.shadow.c;
  }
  if (node.input) el.dataset.input = "";
  if (node.focused) el.classList.add("focused");
  if (node.caret) {
    const c = document.createElement("div");
    c.className = "caret";
    const cs = c.style;
    cs.left = px(node.caret.x - (node.bx ?? 0)); cs.top = px(node.caret.y - (node.by ?? 0));
    cs.width = px(Math.max(node.caret.w, 2)); cs.height = px(node.caret.h);
    cs.backgroundColor = node.caret.c;
    el.appendChild(c);
  }
  const bx = node.bx ?? 0, by = node.by ?? 0;
  for (const g of node.grads ?? []) {
    // A gradient layer, placed from the bounds' origin; its stops are on CSS's gradient line.
    const d = document.createElement("div");
    const gs = d.style;
    gs.left = px(g.x); gs.top = px(g.y); gs.width = px(g.w); gs.height = px(g.h);
    gs.backgroundImage = "linear-gradient(" + g.angle + "deg, " +
        g.stops.map(([c, at]) => c + " " + at + "%").join(", ") + ")";
    el.appendChild(d);
  }
  if (node.img) {
    const img = document.createElement("img");
    img.src = "/image/" + node.img.id + ".png";
    // The painted part of the view's picture, placed from the bounds' origin.
    img.style.left = px(node.img.x ?? 0); img.style.top = px(node.img.y ?? 0);
    img.style.width = px(node.img.w ?? node.w); img.style.height = px(node.img.h ?? node.h);
    img.draggable = false;
    el.appendChild(img);
  }
  if (node.text) {
    const t = node.text;
    const span = document.createElement("span");
    span.className = "t " + (t.editing ? "editing" : t.rows ? "rows" : t.lines === 1 ? "one" : "many");
    if (t.rows && !t.editing) for (const row of t.rows) span.appendChild(textRow(row));
    else span.textContent = t.s;
    const ts = span.style;
    // A field being edited shows its line scrolled to the caret (a text wider than the field
    // starts at its left edge, whatever the alignment).
    if (t.scroll) ts.textIndent = px(-t.scroll);
    ts.left = px(t.x - bx); ts.top = px(t.y - by); ts.width = px(t.w); ts.height = px(t.h);
    ts.fontSize = px(t.size); ts.fontWeight = t.weight; ts.color = t.color; ts.textAlign = t.align;
    el.appendChild(span);
  }
  if (node.web) {
    // The host draws no web page: the address and how its load stands say why the box is white.
    const note = document.createElement("span");
    note.className = "web";
    note.textContent = node.web.url + "\n" + node.web.state;
    el.appendChild(note);
  }
  for (const kid of node.kids ?? []) build(kid, el);
  parent.appendChild(el);
}

// The page's side margins give way, down to none, when the phone (a landscape one in a narrow
// window) would not fit between them, so that no column of the screen lies beyond the window.
const PAGE_MARGIN = 12;
function fitPhone() {
  const room = document.documentElement.clientWidth;
  const side = Math.max(0, Math.min(PAGE_MARGIN, Math.floor((room - phone.offsetWidth) / 2)));
  const main = phone.parentElement;
  main.style.paddingLeft = main.style.paddingRight = px(side);
}
window.addEventListener("resize", fitPhone);

function render(reply) {
  const tree = reply.tree;
  phone.style.width = px(tree.width);
  phone.style.height = px(tree.height);
  fitPhone();
  const frame = document.createDocumentFragment();
  for (const w of tree.windows) build(w, frame);
  phone.replaceChildren(frame);
  phone.dataset.version = reply.version;
  phone.dataset.held = tree.held ? "1" : "";  // something moves: the phone takes no touch now
  const notice = document.getElementById("host-notice");
  notice.hidden = !tree.notice;
  notice.textContent = tree.notice ? tree.notice.text : "";
  document.getElementById("badge").hidden = !reply.info.demo;
  document.getElementById("backend").textContent =
      (reply.info.demo ? "demo back-end " : "back-end ") + reply.info.backend;
}

async function poll() {
  for (;;) {
    try {
      const res = await fetch("/tree?since=" + version, {cache: "no-store"});
      if (!res.ok) throw new Error("HTTP " + res.status);
      const reply = await res.json();
      if (reply.version !== version) {
        version = reply.version;
        render(reply);
      }
      statusText.textContent = "connected";
    } catch (e) {
      statusText.textContent = "host not reachable (" + e.message + ")";
      await new Promise(r => setTimeout(r, 1000));
    }
  }
}

// ---- input ----

// Events go one at a time, in order.
let queue = Promise.resolve();
function send(event) {
  queue = queue.then(() => fetch("/input", {method: "POST", body: JSON.stringify(event)}))
               .then(r => r.json())
               .then(r => {
                 applied(r);
                 if (!r.errors || !r.errors.length) return;
                 window.hostErrors.push(...r.errors);
                 console.info("host:", r.errors.join("; "));
               })
               .catch(e => console.warn("input not sent:", e));
  return queue;
}
window.hostIdle = () => queue;  // lets a test wait until its input has been applied
window.hostErrors = [];          // what the host could not apply, e.g. a touch outside every window
// The version of the tree that followed the input applied last: once the phone shows it (or a
// later one), what the input did is drawn.
window.hostVersion = 0;
function applied(reply) {
  if (typeof reply.version === "number") window.hostVersion = Math.max(window.hostVersion, reply.version);
}

function point(e) {
  const r = phone.getBoundingClientRect();
  return {x: e.clientX - r.left, y: e.clientY - r.top};
}

let pressed = false;
let lastMove = 0;
phone.addEventListener("mousedown", e => {
  if (e.button !== 0) return;
  e.preventDefault();
  pressed = true;
  send({type: "down", ...point(e)});
  keys.focus();
});
window.addEventListener("mousemove", e => {
  if (!pressed) return;
  const now = performance.now();
  if (now - lastMove < 16) return;
  lastMove = now;
  send({type: "move", ...point(e)});
});
window.addEventListener("mouseup", e => {
  if (!pressed || e.button !== 0) return;
  pressed = false;
  send({type: "up", ...point(e)});
  keys.focus();
});
phone.addEventListener("wheel", e => {
  e.preventDefault();
  const scale = e.deltaMode === 1 ? 16 : e.deltaMode === 2 ? 400 : 1;
  send({type: "wheel", ...point(e), dx: e.deltaX * scale, dy: e.deltaY * scale});
}, {passive: false});

keys.addEventListener("keydown", e => {
  if (e.isComposing) return;
  if (e.key === "Backspace" || e.key === "Enter") {
    e.preventDefault();
    send({type: "key", key: e.key});
  }
});
keys.addEventListener("input", e => {
  if (e.isComposing) return;
  if (e.data) send({type: "text", text: e.data});
  keys.value = "";
});
keys.addEventListener("compositionupdate", e => send({type: "compose", text: e.data}));
keys.addEventListener("compositionend", e => {
  send({type: "commit", text: e.data});
  keys.value = "";
});

// ---- the host's own ways in ----

const toolError = document.getElementById("tool-error");

// Opens a screen or sends a push message, after the input sent before it.
function act(path, body) {
  queue = queue.then(() => fetch(path, {method: "POST", body: JSON.stringify(body)}))
               .then(r => r.json())
               .then(r => {
                 applied(r);
                 toolError.hidden = !r.error;
                 toolError.textContent = r.error ?? "";
                 if (r.error) window.hostErrors.push(r.error);
               })
               .catch(e => console.warn(path + " not sent:", e));
  return queue;
}

async function loadTools() {
  const menu = await (await fetch("/menu", {cache: "no-store"})).json();
  const screens = document.getElementById("screens");
  for (const s of menu.screens) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = s.caption;
    b.title = s.className;
    b.dataset.className = s.className;
    b.addEventListener("click", () => act("/screen", {className: s.className, caption: s.caption}));
    screens.appendChild(b);
  }
  // For a screen whose only way back is inside a web page, which the host does not draw.
  document.getElementById("back-tool").addEventListener("click", () => act("/back", {}));
  const select = document.getElementById("push-type");
  for (const p of menu.pushes) select.add(new Option(p.caption, p.type));
  document.getElementById("push-send").addEventListener("click", () =>
      act("/push", {type: select.value, tapped: document.getElementById("push-tapped").checked}));
}

loadTools().catch(e => console.warn("no screens menu:", e));
poll();
