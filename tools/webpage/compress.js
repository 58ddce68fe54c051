// SPDX-License-Identifier: MIT
// Writes a brotli copy (.br) and a gzip copy (.gz) beside each large file of the page's folder,
// which a server sends as they are to a browser that takes them. Pictures are compressed already
// and go as they are, as does the folder's own server. The same file gives the same copies, byte
// for byte.
//
//   node compress.js FOLDER
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const folder = process.argv[2];
if (!folder) {
  console.error("usage: node compress.js FOLDER");
  process.exit(2);
}
for (const name of fs.readdirSync(folder).sort()) {
  const file = path.join(folder, name);
  if (/\.(br|gz|jpg|png|py)$/.test(name) || !fs.statSync(file).isFile())
    continue;
  const bytes = fs.readFileSync(file);
  if (bytes.length < 1024)
    continue;
  // Brotli's best: its slowest level and largest window, a few seconds a megabyte.
  fs.writeFileSync(file + ".br", zlib.brotliCompressSync(bytes, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
    [zlib.constants.BROTLI_PARAM_LGWIN]: zlib.constants.BROTLI_MAX_WINDOW_BITS,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
  } }));
  fs.writeFileSync(file + ".gz", zlib.gzipSync(bytes, { level: 9 }));
}
