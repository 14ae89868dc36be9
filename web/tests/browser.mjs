// Debian's Chromium, headless, with a fresh profile, for the page's tests. Every request
// that does not stay on this computer (anything but file: and data:) is refused and noted.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";

const chromiumFlags = [
  "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

const isLocal = (url) => url.startsWith("file:") || url.startsWith("data:");

// Returns { context, outsideRequests, close }: outsideRequests holds the URL of every
// refused request and WebSocket; close() ends the browser and removes its profile.
export async function launchBrowser({ width = 1280, height = 900, locale = "en-US" } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "tesvan-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: chromiumFlags,
    viewport: { width, height },
    // The results' decimal separator follows the locale; tesvan-cli writes a point.
    locale,
    acceptDownloads: true,
  });
  const outsideRequests = new Set();
  const noteOutside = (url) => { if (!isLocal(url)) outsideRequests.add(url); };
  await context.route("**/*", (route) => {
    const url = route.request().url();
    if (isLocal(url)) return route.continue();
    noteOutside(url);
    return route.abort();
  });
  context.on("request", (request) => noteOutside(request.url()));
  const watchSockets = (page) => page.on("websocket", (socket) => noteOutside(socket.url()));
  context.pages().forEach(watchSockets);
  context.on("page", watchSockets);
  const close = async () => {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { context, outsideRequests, close };
}

// Opens the page and waits until it says it is ready (body[data-ready]); returns the page
// and the milliseconds from the start of the navigation to ready, as the page marks them.
export async function openPage(context, url) {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url, { waitUntil: "commit" });
  await page.waitForSelector("body[data-ready]", { timeout: 10_000 });
  const readyMs = await page.evaluate(() => performance.getEntriesByName("ready")[0].startTime);
  return { page, readyMs };
}
