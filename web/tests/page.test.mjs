// The page from file:// in headless Chromium: no request leaves the computer, and the
// default case's results read as tesvan-cli prints them.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, statSync } from "node:fs";
import { after, before, test } from "node:test";
import { pathToFileURL } from "node:url";
import { launchBrowser, openPage } from "./browser.mjs";

const pageFile = process.env.TESVAN_PAGE;
const cli = process.env.TESVAN_CLI;

let browser;
before(async () => {
  assert.ok(pageFile && existsSync(pageFile),
    `no page at ${pageFile}: build it with cmake --preset web && cmake --build --preset web`);
  assert.ok(cli && existsSync(cli), `no tesvan-cli at ${cli}`);
  browser = await launchBrowser();
});
after(async () => browser?.close());

test("the page shows the default case's results as tesvan-cli prints them", async (t) => {
  // The placeholder shows the results list and verdict; the additional results follow them.
  const printed = execFileSync(cli, ["--default"], { encoding: "utf8" });
  const expected = printed.slice(0, printed.indexOf("\n", printed.indexOf("Proracun progiba")) + 1);
  const { page, readyMs } = await openPage(browser.context, pathToFileURL(pageFile).href);
  t.diagnostic(`page ${statSync(pageFile).size} bytes, ready ${readyMs.toFixed(0)} ms after opening`);

  const lines = await page.locator("#rezultati > *").allTextContents();
  const verdict = [await page.textContent("#ocjena1"), await page.textContent("#ocjena2")];
  const shown = [...lines, ...verdict].map((line) => line + "\n").join("");
  const totalLine = (text) => text.split("\n").find((line) => line.startsWith("Ukupni progib v_tot"));
  assert.equal(totalLine(shown), totalLine(expected));
  assert.equal(shown, expected);
  assert.deepEqual([...browser.outsideRequests], []);
});
