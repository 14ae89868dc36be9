// The entries of a ZIP archive of stored entries, as the Word writer makes them, and the
// archive with every DOS time stamp zeroed, so that two archives written at different
// moments compare byte for byte.
const LOCAL = 0x04034b50, CENTRAL = 0x02014b50, END = 0x06054b50;

function endOfDirectory(zip) {
  for (let at = zip.length - 22; at >= 0; at--) if (zip.readUInt32LE(at) === END) return at;
  throw new Error("no end of central directory");
}

// [{ name, data }] in the order of the central directory.
export function zipEntries(zip) {
  const end = endOfDirectory(zip);
  const count = zip.readUInt16LE(end + 10);
  let at = zip.readUInt32LE(end + 16);
  const entries = [];
  for (let i = 0; i < count; i++) {
    if (zip.readUInt32LE(at) !== CENTRAL) throw new Error("bad central header");
    const size = zip.readUInt32LE(at + 20);
    const nameLength = zip.readUInt16LE(at + 28);
    const extra = zip.readUInt16LE(at + 30), comment = zip.readUInt16LE(at + 32);
    const local = zip.readUInt32LE(at + 42);
    const name = zip.toString("latin1", at + 46, at + 46 + nameLength);
    if (zip.readUInt32LE(local) !== LOCAL) throw new Error("bad local header");
    const start = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
    entries.push({ name, data: zip.subarray(start, start + size) });
    at += 46 + nameLength + extra + comment;
  }
  return entries;
}

// A copy with the time and date of every local and central header set to zero.
export function withoutTimeStamps(zip) {
  const copy = Buffer.from(zip);
  const end = endOfDirectory(copy);
  let at = copy.readUInt32LE(end + 16);
  for (let i = 0; i < copy.readUInt16LE(end + 10); i++) {
    const local = copy.readUInt32LE(at + 42);
    copy.writeUInt32LE(0, at + 12);
    copy.writeUInt32LE(0, local + 10);
    at += 46 + copy.readUInt16LE(at + 28) + copy.readUInt16LE(at + 30) + copy.readUInt16LE(at + 32);
  }
  return copy;
}
