// Groups of browser test cases, each group against a host and a page of its own. A group's cases
// run in the order they are declared and build on what the ones before them left (signed in, what
// the demo back-end keeps); groups share nothing, so all groups of a file run at once, each in a
// node process of its own: their steps mostly wait on the host, the page and the phone's motions,
// which overlap well even on two cores.
//   const basics = group("basics");                      starts on the sign-in screen
//   const flows = group("flows", {signedIn: true});      starts on the tab shell
//   flows("a case", async () => { ... });                declared like node:test's test()
// Run as a file, the test runs every group at once and reports each group as one case, with the
// lines of its own cases marked with its name. PL_E2E_GROUP=name runs one group alone, in this
// process; PL_E2E_HOSTS caps how many groups run at once (by default half as many again as the
// processors this process may use: a host and its page keep about a third of a processor busy, and
// more of them than that only slow each other down, each step nearer its waits' limits).
import {test, before, after} from "node:test";
import assert from "node:assert/strict";
import {spawn} from "node:child_process";
import {availableParallelism} from "node:os";
import {closePage, openPage, signIn} from "./host-page.mjs";

const chosen = process.env.PL_E2E_GROUP;
const groups = [];

export function group(name, options = {}) {
  assert.ok(!groups.includes(name), "two groups named " + name);
  groups.push(name);
  if (chosen === undefined) {
    if (groups.length === 1)
      test("every group, each against a host of its own", {concurrency: true}, runAll);
  } else if (groups.length === 1) {
    process.on("exit", () => {
      if (groups.includes(chosen)) return;
      console.error("no group named " + chosen + " (" + groups.join(", ") + ")");
      process.exitCode = 1;
    });
  }
  if (chosen === name) {
    before(async () => {
      await openPage();
      if (options.signedIn) await signIn();
    });
    after(closePage);
  }
  return (title, ...rest) => { if (chosen === name) test(title, ...rest); };
}

// Runs every group's process; each group passes or fails as a subtest, with its process's output.
async function runAll(t) {
  const file = process.argv[1];
  const waiting = [...groups];
  const hosts = Number(process.env.PL_E2E_HOSTS) || Math.max(2, Math.ceil(availableParallelism() * 1.5));
  const runners = Array.from({length: Math.min(hosts, groups.length)}, async () => {
    for (let name; (name = waiting.shift()) !== undefined;)
      await t.test(name, () => runGroup(file, name));
  });
  await Promise.all(runners);
}

function runGroup(file, name) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, ["--test-reporter=spec", file],
                        {stdio: ["ignore", "pipe", "pipe"],
                         env: {...process.env, PL_E2E_GROUP: name}});
    let output = "", partial = "";
    // Each line as it comes, so that a slow or hanging step shows where it is.
    const take = chunk => {
      output += chunk;
      const lines = (partial + chunk).split("\n");
      partial = lines.pop();
      for (const line of lines) process.stdout.write("[" + name + "] " + line + "\n");
    };
    child.stdout.setEncoding("utf8").on("data", take);
    child.stderr.setEncoding("utf8").on("data", take);
    child.on("error", reject);
    child.on("close", code => {
      if (partial) process.stdout.write("[" + name + "] " + partial + "\n");
      if (code === 0) resolve();
      else reject(new Error("the group " + name + " ended with " + code + ":\n" + output.slice(-4000)));
    });
  });
}
