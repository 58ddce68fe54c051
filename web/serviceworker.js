// SPDX-License-Identifier: MIT
// Keeps one version of the page's files in the browser and answers the page from them, with or
// without a network. The build writes the version's files below, each with its size and the
// SHA-256 of its bytes: only a file that arrives whole, byte for byte as built, is kept, so that a
// missing or broken file on the server reaches the page as the server gives it, and the program
// reports it as it does without this worker. A new version comes as a new copy of this script;
// its files are fetched beside the kept ones (those that did not change are taken from them), and
// it takes over only once no page of the old version runs, so no page ever mixes the two.
"use strict";

const VERSION = "@ZARNOV_PAGE_VERSION@";
const FILES = @ZARNOV_PAGE_FILES@;
// What the page needs to start; of the others, the run-time files, one that is missing is
// reported by the program, as it is without this worker.
const NEEDED = @ZARNOV_PAGE_NEEDED@;

const scope = self.registration.scope;
// The caches are the origin's: another copy of the page in another folder has caches of its own.
const prefix = "zarnov " + scope + " ";
const cacheName = prefix + VERSION;
const urlOf = (name) => new URL(name, scope).href;

// The file of this version that a request asks for, or null: the page itself is asked for by
// its folder too.
const fileOf = (request) => {
  const url = new URL(request.url);
  if (url.origin !== location.origin || !url.href.startsWith(scope))
    return null;
  const name = decodeURIComponent(url.pathname.slice(new URL(scope).pathname.length));
  if (name === "" && request.mode === "navigate")
    return "index.html";
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
};

const hex = (buffer) => Array.from(new Uint8Array(buffer),
                                   (b) => b.toString(16).padStart(2, "0")).join("");

// The response's bytes if they are the file's as built; null for anything else. No more is read
// than the file's size and one byte, whatever the server sends.
const verified = async (name, response) => {
  const [size, sha256] = FILES[name];
  if (!response || !response.ok || response.status !== 200 || !response.body)
    return null;
  const reader = response.body.getReader();
  const bytes = new Uint8Array(size + 1);
  let at = 0;
  while (at <= size) {
    const { done, value } = await reader.read();
    if (done)
      break;
    const part = value.subarray(0, bytes.length - at);
    bytes.set(part, at);
    at += value.length;
  }
  reader.cancel().catch(() => {});
  if (at !== size)
    return null;
  const file = bytes.subarray(0, size);
  return hex(await crypto.subtle.digest("SHA-256", file)) === sha256 ? file : null;
};

const kept = (name, file, type) => new Response(file, { headers: {
  "Content-Type": type || "application/octet-stream",
  "X-Zarnov-SHA256": FILES[name][1],
} });

const keep = async (cache, name, file, type) => cache.put(urlOf(name), kept(name, file, type));

// A file of this version from where it may already be: a cache of an earlier version that holds
// it unchanged, the browser's HTTP cache (which holds what the page has just loaded), then the
// server.
const fetchForVersion = async (cache, name) => {
  for (const other of await caches.keys()) {
    if (!other.startsWith(prefix) || other === cacheName)
      continue;
    const old = await (await caches.open(other)).match(urlOf(name));
    if (old && old.headers.get("X-Zarnov-SHA256") === FILES[name][1]) {
      await cache.put(urlOf(name), old);
      return true;
    }
  }
  for (const mode of ["force-cache", "reload"]) {
    let response = null;
    try {
      response = await fetch(urlOf(name), { cache: mode });
    } catch (error) {
      return false;
    }
    const file = await verified(name, response);
    if (file) {
      await keep(cache, name, file, response.headers.get("Content-Type"));
      return true;
    }
  }
  return false;
};

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const got = await Promise.all(Object.keys(FILES).map(async (name) =>
      (await cache.match(urlOf(name))) || fetchForVersion(cache, name)));
    // Without every file the page needs, this version is not taken; the next visit tries again,
    // and keeps what arrived this time.
    const lacking = NEEDED.filter((name) => !got[Object.keys(FILES).indexOf(name)]);
    if (lacking.length)
      throw new Error("Zarnov " + VERSION + ": " + lacking.join(", ") + " did not arrive whole");
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const other of await caches.keys()) {
      if (other.startsWith(prefix) && other !== cacheName)
        await caches.delete(other);
    }
  })());
});

// The new version, waiting, is told to take over when the only page of the old one is reloaded.
self.addEventListener("message", (event) => {
  if (event.data === "take over")
    self.skipWaiting();
});

// A reload of the one page of the old version while a new one waits: the new one takes over,
// then the page is loaded again, from the new version alone.
const handOver = async () => {
  const next = self.registration.waiting;
  if (!next)
    return null;
  // A tab closed just before may still be counted for a moment, on a slow machine more than one.
  for (let tries = 0; (await self.clients.matchAll({ type: "window" })).length > 1; ++tries) {
    if (tries === 30)
      return null;
    await new Promise((done) => setTimeout(done, 100));
  }
  const activated = new Promise((done) => {
    next.addEventListener("statechange", () => {
      if (next.state === "activated")
        done(true);
    });
    setTimeout(() => done(false), 10000);
  });
  next.postMessage("take over");
  if (!(await activated))
    return null;
  return new Response('<!doctype html><meta http-equiv="refresh" content="0">',
                      { headers: { "Content-Type": "text/html; charset=utf-8" } });
};

// A file kept is answered from the cache. One not kept (missing or broken when this version
// came) goes to the server as it would without this worker, and is kept once it arrives whole.
const answer = async (event, name) => {
  const request = event.request;
  if (request.mode === "navigate") {
    const reload = await handOver();
    if (reload)
      return reload;
  }
  const cache = await caches.open(cacheName);
  const found = await cache.match(urlOf(name));
  if (found)
    return found;
  const response = await fetch(request);
  const copy = response.clone();
  event.waitUntil(verified(name, copy).then((file) => {
    if (file)
      return keep(cache, name, file, copy.headers.get("Content-Type"));
    return null;
  }).catch(() => {}));
  return response;
};

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  const name = fileOf(event.request);
  if (name !== null)
    event.respondWith(answer(event, name));
});
