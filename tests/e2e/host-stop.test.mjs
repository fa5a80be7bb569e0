// The host's stop: Ctrl-C or SIGTERM ends it in order and promptly, whatever requests it holds
// (the page's long poll, an upload still arriving at the demo back-end), and a second signal
// while it stops ends it at once. The host runs as a person starts it, on a free port.
//   PL_HOST=build/test/pl_host node tests/e2e/host-stop.test.mjs
import {test} from "node:test";
import assert from "node:assert/strict";
import {spawn} from "node:child_process";
import {mkdtempSync, mkdirSync, rmSync, writeFileSync} from "node:fs";
import {connect} from "node:net";
import {tmpdir} from "node:os";
import {join} from "node:path";

const hostPath = process.env.PL_HOST;
assert.ok(hostPath, "PL_HOST names the host program");

// A sanitized host on two busy cores starts slowly; once signalled it has this long to end.
// Every wait ends as soon as its condition holds.
const startLimit = 180000;
const exitLimit = 10000;

function startHost(env = {}) {
  const home = mkdtempSync(join(tmpdir(), "pl-home-"));
  const preferences = join(home, ".local/share/field-service/Library/Preferences");
  mkdirSync(preferences, {recursive: true});
  writeFileSync(join(preferences, "standard.plist"),
                '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>' +
                "<key>lastVersion</key><string>1.0.6</string></dict></plist>\n");
  const child = spawn(hostPath, ["--port", "0"], {stdio: ["ignore", "pipe", "pipe"],
                                                  env: {...process.env, HOME: home, ...env}});
  const host = {child, home, output: "", exit: null};
  host.ended = new Promise(resolve => child.on("exit", (code, signal) => {
    host.exit = {code, signal};
    resolve(host.exit);
  }));
  child.stdout.on("data", chunk => { host.output += chunk; });
  child.stderr.on("data", chunk => { host.output += chunk; });
  return host;
}

// Resolves with the first match of `pattern` in the host's output; fails when the host ends or
// the limit passes first.
async function printed(host, pattern, limit = startLimit) {
  const until = Date.now() + limit;
  for (;;) {
    const match = host.output.match(pattern);
    if (match) return match;
    assert.equal(host.exit, null, `the host ended before printing ${pattern}:\n${host.output}`);
    assert.ok(Date.now() < until, `the host printed no ${pattern}:\n${host.output}`);
    await new Promise(resolve => setTimeout(resolve, 20));
  }
}

// The host's exit, once it has ended; fails when it is still running after the limit.
async function exited(host) {
  let timer;
  const late = new Promise(resolve => { timer = setTimeout(() => resolve(null), exitLimit); });
  const exit = await Promise.race([host.ended, late]);
  clearTimeout(timer);
  if (!exit) host.child.kill("SIGKILL");
  assert.ok(exit, `the host was still running ${exitLimit} ms after the signal:\n${host.output}`);
  return exit;
}

function cleanUp(host) {
  if (host.exit === null) host.child.kill("SIGKILL");
  rmSync(host.home, {recursive: true, force: true});
}

// The page's way of waiting for the tree: one long poll after another, each answered when the
// tree changes or after a few seconds, until the host goes.
function pollTree(pageUrl) {
  (async () => {
    let version = 0;
    for (;;) {
      try {
        const reply = await fetch(`${pageUrl}tree?since=${version}`);
        version = (await reply.json()).version;
      } catch {
        return;
      }
    }
  })();
}

// An upload to the demo back-end that never ends while the host runs: the request promises far
// more than it sends, and a little more arrives now and then, so the server's read never times
// out. Resolves once the request's head is on its way.
function keepUploading(backendUrl) {
  const {hostname, port} = new URL(backendUrl);
  return new Promise(resolve => {
    const socket = connect(Number(port), hostname, () => {
      socket.write("POST /api/v1/demo/upload HTTP/1.1\r\nHost: " + hostname + "\r\n" +
                   "Content-Type: application/octet-stream\r\nContent-Length: 1000000000\r\n\r\n");
      const more = setInterval(() => socket.write(Buffer.alloc(1024, 7)), 50);
      socket.on("close", () => clearInterval(more));
      resolve();
    });
    socket.on("error", () => {});
  });
}

test("a signal stops the host in order while a long poll and an upload are under way", async () => {
  const host = startHost();
  try {
    const [, backend] = await printed(host, /Back-end: (http:\/\/127\.0\.0\.1:\d+\/)/);
    const [, pageUrl] = await printed(host, /Open (http:\/\/127\.0\.0\.1:\d+\/)/);
    // The application draws its first screen once its loop runs.
    assert.equal((await fetch(pageUrl + "tree")).status, 200);
    pollTree(pageUrl);
    await keepUploading(backend);
    host.child.kill("SIGINT");
    const {code} = await exited(host);
    assert.equal(code, 0, host.output);
    assert.match(host.output, /Host stopped\./);
  } finally {
    cleanUp(host);
  }
});

test("a second signal while the host stops ends it at once", async () => {
  // The stop lingers for ten minutes before it releases anything (test tooling of the host).
  const host = startHost({PL_HOST_SLOW_STOP: "600"});
  try {
    await printed(host, /Open (http:\/\/127\.0\.0\.1:\d+\/)/);
    host.child.kill("SIGTERM");
    await printed(host, /Host: stopping/);
    host.child.kill("SIGINT");
    const {code} = await exited(host);
    assert.equal(code, 128 + 2, host.output);
    assert.doesNotMatch(host.output, /Host stopped\./);
  } finally {
    cleanUp(host);
  }
});
