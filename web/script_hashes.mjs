// Puts the SHA-256 of every inline script of the built page into its Content-Security-Policy
// in place of 'unsafe-inline', so that the browser runs those scripts and no other.
// Usage: node script_hashes.mjs PAGE.html (the file is rewritten).
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";

const file = process.argv[2];
const page = readFileSync(file, "utf8");
const hashes = [...page.matchAll(/<script>([\s\S]*?)<\/script>/g)]
  .map((match) => `'sha256-${createHash("sha256").update(match[1], "utf8").digest("base64")}'`);
const policy = /(script-src )'unsafe-inline'/;
if (!policy.test(page) || hashes.length === 0) throw new Error(`${file}: no inline script or no script-src to fill`);
writeFileSync(file, page.replace(policy, `$1${hashes.join(" ")}`));
