// The page around the game (vezer.js, vezer.wasm, vezer.data): it sizes the canvas, shows the
// loading bar, makes sure no other tab of this browser plays the same game, gives the game the
// browser's storage, its font and its sounds, and passes the pointer, key and focus events on.
//
//   ?script=FILE   a script of this site in the language of `vezer --script` (same origin only)
//   ?seed=N        the random seed
//   ?transcript    the game's transcript on the console, one JSON object a line
//   ?density=N     device pixels a CSS pixel on the canvas (default: the screen's, but no more
//                  than a million pixels in all, which the page draws at 60 frames a second)
//   ?step=SECONDS  every frame is that much of the game's time, whatever the browser's pace (the
//                  tests: the game then counts time as a headless run does)
//   window.vezerScript (set before this file runs): a script's text, for a test's browser
//   window.vezerStorageFault (likewise, for a test): "read" fails the first read of the
//                  browser's storage, "copy" every copy into it while it says so
//
// window.vezer tells a test what the page is doing: started, ended, endReason, time(), stats()
// (the frame times, which F1 shows on the canvas).
"use strict";
(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("game");
  const cover = document.getElementById("cover");
  const bar = document.getElementById("progress");
  const status = document.getElementById("status");
  const page = (window.vezer = { started: false, ended: false, endReason: "", time: () => -1 });

  function tell(text, progress) {
    cover.hidden = false;
    status.textContent = text;
    if (progress === undefined) bar.removeAttribute("value");
    else if (progress === null) bar.hidden = true;
    else bar.value = progress;
  }

  // The canvas stands upright, as large as the page allows at the phone's 9:16.
  function fit() {
    let h = window.innerHeight, w = Math.floor((h * 9) / 16);
    if (w > window.innerWidth) {
      w = window.innerWidth;
      h = Math.floor((w * 16) / 9);
    }
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  // The canvas's drawing buffer: the screen's density, up to a budget of pixels (the frame is
  // drawn in software: a phone-sized 1080 × 1920 takes three times as long as 720 × 1280).
  const PIXEL_BUDGET = 1.0e6;
  const askedDensity = Number(params.get("density")) || 0;
  function density(cssWidth, cssHeight) {
    if (askedDensity > 0) return Math.min(askedDensity, 4);
    const screen = window.devicePixelRatio || 1;
    return Math.min(screen, Math.max(1, Math.sqrt(PIXEL_BUDGET / Math.max(1, cssWidth * cssHeight))));
  }

  // One tab plays at a time: the game's storage is the browser's, and two games writing it
  // would undo each other's progress.
  function claimTheGame() {
    if (navigator.locks) {
      return new Promise((resolve) => {
        navigator.locks.request("vezer-game", { ifAvailable: true }, (lock) => {
          resolve(!!lock);
          return lock ? new Promise(() => {}) : undefined; // held while the page lives
        });
      });
    }
    // Without locks (a page not served from a secure place): ask the other tabs.
    return new Promise((resolve) => {
      const channel = new BroadcastChannel("vezer-game");
      let playing = false, other = false;
      channel.onmessage = (e) => {
        if (e.data === "who" && playing) channel.postMessage("here");
        else if (e.data === "here") other = true;
      };
      channel.postMessage("who");
      setTimeout(() => {
        playing = !other;
        resolve(playing);
      }, 400);
    });
  }

  async function request() {
    const r = { seed: Number(params.get("seed")) || 1, transcript: params.has("transcript"), step: Number(params.get("step")) || 0,
                script: "", label: "" };
    if (typeof window.vezerScript === "string") {
      r.script = window.vezerScript;
      r.label = "page script";
    } else if (params.get("script")) {
      const url = new URL(params.get("script"), location.href);
      if (url.origin !== location.origin) throw new Error("a script is read from this site only, not from " + url.origin);
      const answer = await fetch(url);
      if (!answer.ok) throw new Error("the script " + url.pathname + " cannot be read (" + answer.status + ")");
      r.script = await answer.text();
      r.label = url.pathname.split("/").pop();
    }
    return r;
  }

  // Texts in the UI font, white on clear, wrapped at spaces and aligned (0 left, 1 centre, 2 right).
  const textCanvas = document.createElement("canvas");
  const text2d = textCanvas.getContext("2d", { willReadFrequently: true });
  function setText(text, px, wrap, align, sizeOut) {
    const font = px + 'px "DejaVu Sans", sans-serif';
    text2d.font = font;
    const lines = [];
    for (const paragraph of text.split("\n")) {
      if (!wrap) {
        lines.push(paragraph);
        continue;
      }
      let line = "";
      for (const word of paragraph.split(" ")) {
        const longer = line ? line + " " + word : word;
        if (line && text2d.measureText(longer).width > wrap) {
          lines.push(line);
          line = word;
        } else line = longer;
      }
      lines.push(line);
    }
    if (!lines.some((l) => l.trim())) return 0;
    const lineHeight = Math.ceil(px * 1.17); // DejaVu Sans's line skip
    const widths = lines.map((l) => text2d.measureText(l).width);
    const width = Math.max(1, Math.ceil(Math.max(...widths)));
    const height = lineHeight * lines.length;
    textCanvas.width = width;
    textCanvas.height = height;
    text2d.font = font;
    text2d.fillStyle = "#fff";
    text2d.textBaseline = "alphabetic";
    const ascent = Math.round(px * 0.928);
    lines.forEach((l, i) => {
      const x = align === 1 ? (width - widths[i]) / 2 : align === 2 ? width - widths[i] : 0;
      text2d.fillText(l, x, i * lineHeight + ascent);
    });
    const pixels = text2d.getImageData(0, 0, width, height).data;
    const at = Module._malloc(pixels.length);
    HEAPU8.set(pixels, at);
    HEAP32[sizeOut >> 2] = width;
    HEAP32[(sizeOut >> 2) + 1] = height;
    return at;
  }

  // Sound: every sound file of the content decoded while the page loads; heard once the player
  // has touched the page (browsers allow no sound before), loops waiting for that touch.
  const sound = {
    context: null,
    buffers: new Map(),
    voices: new Map(),
    waiting: new Map(),
    missing: new Set(),
    async load() {
      try {
        this.context = new AudioContext();
      } catch (e) {
        console.warn("vezer: no sound in this browser (" + e.message + ")");
        return;
      }
      const files = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === "." || name === "..") continue;
          const path = dir + "/" + name;
          if (FS.isDir(FS.stat(path).mode)) walk(path);
          else if (/\.(wav|ogg|mp3)$/i.test(name)) files.push(path);
        }
      };
      walk("/content");
      await Promise.all(
        files.map(async (path) => {
          try {
            const bytes = FS.readFile(path);
            this.buffers.set(path, await this.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length)));
          } catch (e) {
            console.warn("vezer: the sound " + path + " cannot be decoded (" + (e && e.message) + "); it plays silent");
          }
        })
      );
    },
    start(voice, file, loop, volume) {
      const buffer = this.buffers.get(file);
      if (!buffer) {
        if (!this.missing.has(file)) console.warn("vezer: the page has no sound " + file + "; it plays silent");
        this.missing.add(file);
        return 0;
      }
      if (this.context.state !== "running") {
        if (loop) this.waiting.set(voice, { buffer, volume });
      } else this.play(voice, buffer, loop, volume);
      return buffer.duration;
    },
    play(voice, buffer, loop, volume) {
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      const gain = this.context.createGain();
      gain.gain.value = volume;
      source.connect(gain).connect(this.context.destination);
      source.onended = () => {
        if (this.voices.get(voice)?.source === source) this.voices.delete(voice);
      };
      source.start();
      this.voices.set(voice, { source, gain });
    },
    volume(voice, volume) {
      const v = this.voices.get(voice);
      if (v) v.gain.gain.value = volume;
      const w = this.waiting.get(voice);
      if (w) w.volume = volume;
    },
    stop(voice) {
      this.waiting.delete(voice);
      const v = this.voices.get(voice);
      if (!v) return;
      this.voices.delete(voice);
      try {
        v.source.stop();
      } catch (e) {}
    },
    wake() {
      if (!this.context || this.context.state === "running") return;
      this.context.resume().then(() => {
        for (const [voice, w] of this.waiting) this.play(voice, w.buffer, true, w.volume);
        this.waiting.clear();
      });
    },
  };

  // A message about the saved progress over the game: a trouble stays until the next message,
  // any other goes after a few seconds.
  const notice = document.getElementById("notice");
  let noticeTimer = 0;
  function storageMessage(text, trouble) {
    clearTimeout(noticeTimer);
    notice.textContent = text;
    notice.classList.toggle("trouble", trouble);
    notice.hidden = false;
    if (!trouble) noticeTimer = setTimeout(() => (notice.hidden = true), 6000);
  }

  // A test's browser makes the storage fail (window.vezerStorageFault).
  const storageFault = (what) => window.vezerStorageFault === what;
  function syncfs(populate, done) {
    if (storageFault(populate ? "read" : "copy")) setTimeout(() => done(new Error("the test's fault")), 0);
    else FS.syncfs(populate, done);
  }

  // The data folder is copied into the browser's storage after every change the game makes
  // (the game numbers them: a copy takes the changes up to the last it was asked for and tells
  // the game how it ended), and when the page goes away. Never when the storage could not be
  // read at the start: a copy of a folder read in part, or not at all, would write over (or
  // delete) the progress stored there.
  let syncing = false, syncAgain = false, wanted = 0, storageUnread = false;
  function syncStorage(upTo) {
    if (typeof FS === "undefined" || storageUnread || !page.started) return;
    if (upTo > wanted) wanted = upTo;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    const taking = wanted;
    syncfs(false, (error) => {
      syncing = false;
      if (error) console.error("vezer: the browser's storage did not take the game's data (" + error + ")");
      Module.ccall("vz_web_storage_copied", null, ["number", "number", "string"],
                   [taking, error ? 0 : 1, error ? String((error && error.message) || error) : ""]);
      if (syncAgain) {
        syncAgain = false;
        syncStorage(0);
      }
    });
  }

  const probe = {
    calls: new Map(),
    start(id, address, ms) {
      const control = new AbortController();
      const timer = setTimeout(() => control.abort(), ms);
      this.calls.set(id, control);
      const answer = (ok, why) => {
        clearTimeout(timer);
        if (!this.calls.delete(id)) return; // cancelled
        Module.ccall("vz_web_probe_done", null, ["number", "number", "string"], [id, ok, why]);
      };
      fetch(address, { mode: "no-cors", cache: "no-store", signal: control.signal }).then(
        () => answer(1, ""),
        (e) => answer(0, control.signal.aborted ? "timed out" : String((e && e.message) || e))
      );
    },
    cancel(id) {
      const control = this.calls.get(id);
      if (!control) return;
      this.calls.delete(id);
      control.abort();
    },
  };

  async function loadFont() {
    try {
      const bytes = FS.readFile("/fonts/DejaVuSans.ttf");
      const face = new FontFace("DejaVu Sans", bytes);
      await face.load();
      document.fonts.add(face);
    } catch (e) {
      console.warn("vezer: the UI font cannot be used (" + e.message + "); texts are set in the browser's own");
    }
  }

  function listen() {
    const pointer = (phase) => (e) => {
      const mouse = e.pointerType === "mouse";
      if (mouse && (phase === 0 || phase === 2) && e.button !== 0) return;
      if (phase === 0) {
        canvas.focus();
        try {
          canvas.setPointerCapture(e.pointerId);
        } catch (error) {}
        sound.wake();
      }
      const box = canvas.getBoundingClientRect();
      Module._vz_web_pointer(phase, e.pointerId, mouse ? 1 : 0, e.clientX - box.left, e.clientY - box.top);
      e.preventDefault();
    };
    canvas.addEventListener("pointerdown", pointer(0));
    canvas.addEventListener("pointermove", pointer(1));
    canvas.addEventListener("pointerup", pointer(2));
    canvas.addEventListener("pointercancel", pointer(3));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    window.addEventListener("keydown", (e) => {
      if (e.repeat) return;
      sound.wake();
      if (Module.ccall("vz_web_key", "number", ["string"], [e.key])) e.preventDefault();
    });
    window.addEventListener("blur", () => Module._vz_web_focus(0));
    window.addEventListener("focus", () => Module._vz_web_focus(1));
    document.addEventListener("visibilitychange", () => {
      Module._vz_web_visible(document.hidden ? 0 : 1);
      if (document.hidden) syncStorage(0);
    });
    window.addEventListener("pagehide", () => syncStorage(0));
  }

  async function start() {
    let asked;
    try {
      asked = await request();
    } catch (e) {
      tell("vezer cannot start: " + e.message, null);
      return;
    }
    if (!(await claimTheGame())) {
      tell("vezer is already open in another tab of this browser. Play there, or close it and reload this page.", null);
      page.endReason = "another tab plays";
      return;
    }
    window.Module = {
      canvas,
      vezerRequest: asked,
      vezerSetText: setText,
      vezerDensity: density,
      vezerSound: sound,
      vezerSyncStorage: syncStorage,
      vezerStorageMessage: storageMessage,
      vezerStorageReadFault: "",
      vezerProbe: probe,
      vezerEnded(why) {
        page.ended = true;
        page.endReason = why;
        tell("The game has ended (" + why + "). Reload the page to play again.", null);
      },
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      setStatus(text) {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m) tell("Loading the game…", Number(m[1]) / Number(m[2]));
        else if (text) tell(text);
      },
      preRun: [
        () => {
          FS.mkdir("/data");
          FS.mount(IDBFS, {}, "/data");
          addRunDependency("vezer-storage");
          syncfs(true, (error) => {
            if (error) {
              // The game is told (it plays without writing to the storage, and says so).
              storageUnread = true;
              Module.vezerStorageReadFault = String((error && error.message) || error);
              console.error("vezer: the browser's storage cannot be read (" + Module.vezerStorageReadFault + "); nothing is written to it");
            }
            removeRunDependency("vezer-storage");
          });
        },
      ],
      onRuntimeInitialized() {
        tell("Starting…", 1);
        Promise.all([loadFont(), sound.load()]).then(() => {
          listen();
          page.time = () => Module._vz_web_time();
          page.stats = () => JSON.parse(Module.ccall("vz_web_stats", "string", [], []));
          cover.hidden = true;
          page.started = true;
          Module.callMain([]);
        });
      },
      onAbort(what) {
        tell("The game stopped with a fault: " + what, null);
        page.ended = true;
        page.endReason = "fault: " + what;
      },
    };
    tell("Loading the game…", 0);
    const script = document.createElement("script");
    script.src = "vezer.js";
    script.onerror = () => tell("The game's files are missing here (vezer.js): build them with make web.", null);
    document.body.appendChild(script);
  }

  start();
})();
