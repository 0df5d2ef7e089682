// The page's service worker: after the first visit the page starts and plays with no network.
// scripts/build-web.sh fills in this build's version (a digest of every file it serves), the
// files the page needs to start, and each language's voices.
//   - Installing caches the page, the program, its data package, manifest and icons.
//   - A language's voices are fetched and cached all at once when the page first asks for one
//     of them (the language has just been picked and its first line is spoken), so the rest of
//     that language plays offline too; other languages are not downloaded.
//   - A new version caches its own files under its own names and, once active, deletes every
//     cache of an older version: nothing of two versions is ever mixed.
const VERSION = '@VERSION@';
const CORE = @CORE@;
const VOICES = @VOICES@;
const CORE_CACHE = 'twentydays-core-' + VERSION;
const VOICE_CACHE = 'twentydays-voices-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CORE_CACHE).then((cache) => cache.addAll(CORE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('twentydays-') && n !== CORE_CACHE && n !== VOICE_CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// Every voice of the language CODE not cached yet; a failure (offline) leaves the rest for the
// next voice asked for.
const fetching = new Map();
function cacheLanguage(code) {
  if (!VOICES[code] || fetching.has(code)) return fetching.get(code) || Promise.resolve();
  const done = caches.open(VOICE_CACHE).then(async (cache) => {
    for (const file of VOICES[code]) {
      if (await cache.match(file)) continue;
      const response = await fetch(file);
      if (response.ok) await cache.put(file, response);
    }
  }).catch(() => {}).finally(() => fetching.delete(code));
  fetching.set(code, done);
  return done;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const voice = /\/audio\/voice\/([^/]+)\//.exec(url.pathname);
  if (voice) event.waitUntil(cacheLanguage(voice[1]));
  // The page's own words after '?' (?fresh, arg=) do not make another file.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request).then((response) => {
    if (response.ok && voice) {
      const copy = response.clone();
      caches.open(VOICE_CACHE).then((cache) => cache.put(url.pathname, copy));
    }
    return response;
  })));
});
