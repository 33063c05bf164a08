// The player's records in the browser. The module's folder /records (dat/my.dat, 成績.txt, the
// own courses and their records) is kept in IndexedDB: read back before the game starts, and
// written out after every handler that saved, before the window shows what the save led to. The
// page also hands the records over as a tar laid out like the desktop's records folder, takes
// them back from such a tar or from a desktop my.dat or 成績.txt, and keeps the player's own
// courses, opened from a file or dropped on the page.
'use strict';

const records = {
  folder: '/records',
  incoming: '/incoming',  // where files brought to the page wait to be checked by the module
  ready: false,
  replaced: false,  // records were loaded over the game's: closing the page must not save its own
  kept: new Map(),  // file -> its stamp when it was last handed to IndexedDB
  confirmed: new Map(),  // file -> its stamp when IndexedDB last said it had it
  saving: null,  // the write into IndexedDB under way, if any

  load() {
    Module.FS.mkdir(this.folder);
    Module.FS.mount(Module.IDBFS, {}, this.folder);
    return new Promise((resolve, reject) =>
      Module.FS.syncfs(true, (error) => (error ? reject(error) : resolve()))).then(() => {
      this.kept = this.filesNow();
      this.confirmed = this.kept;
      this.takeHeld();
    });
  },
  // The game has started on the records: what it wrote for a new player is kept, and files
  // brought to the page are taken from now on.
  start() {
    this.ready = true;
    return this.keepIfChanged();
  },

  // Every file under the folder with its time of change and size, to see whether a handler saved.
  filesNow(folder = this.folder, files = new Map()) {
    for (const name of Module.FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = `${folder}/${name}`;
      const stat = Module.FS.stat(path);
      if (Module.FS.isDir(stat.mode)) this.filesNow(path, files);
      else files.set(path, `${stat.mtime.getTime()}:${stat.size}`);
    }
    return files;
  },

  // Writes what handlers changed into IndexedDB. Returns a promise that settles once everything
  // written so far is there (a failure is one message naming the files not kept), or null when
  // nothing waits to be written.
  keepIfChanged() {
    if (!this.ready) return null;
    const now = this.filesNow();
    const changed = [...now].filter(([path, stamp]) => this.kept.get(path) !== stamp)
      .map(([path]) => path.slice(this.folder.length + 1));
    const removed = [...this.kept.keys()].some((path) => !now.has(path));
    if (changed.length === 0 && !removed) return this.saving;
    this.kept = now;
    const write = (this.saving ?? Promise.resolve()).then(() => new Promise((resolve, reject) => {
      const held = localStorage.getItem(this.heldKey) !== null;
      Module.FS.syncfs(false, (error) => {
        if (error) {
          reject(error);
          return;
        }
        this.confirmed = now;
        if (held) localStorage.removeItem(this.heldKey);
        resolve();
      });
    }))
      .catch((error) => {
        this.kept = new Map();  // tried again after the next handler
        showError(`The browser did not keep ${changed.join(', ') || 'the records'} (${error}); `
          + 'they hold in this page until it is closed.');
      })
      .finally(() => {
        if (this.saving === write) this.saving = null;
      });
    this.saving = write;
    return write;
  },

  // A page being closed is gone before IndexedDB has taken its last save: the files it changed
  // are held in the browser's local storage too, which writes at once, and put back into the
  // records at the next visit.
  heldKey: 'zelvon-block.records-not-yet-kept',
  holdUnkept() {
    const held = {};
    for (const [path, stamp] of this.filesNow()) {
      if (this.confirmed.get(path) === stamp) continue;
      const bytes = Module.FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      }
      held[path] = btoa(text);
    }
    if (Object.keys(held).length > 0) localStorage.setItem(this.heldKey, JSON.stringify(held));
  },
  takeHeld() {
    const held = JSON.parse(localStorage.getItem(this.heldKey) ?? '{}');
    for (const [path, text] of Object.entries(held)) {
      Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      Module.FS.writeFile(path, Uint8Array.from(atob(text), (c) => c.charCodeAt(0)));
    }
  },

  // The records folder as a tar, laid out as the desktop keeps it: dat/my.dat, 成績.txt,
  // course-records/, courses/.
  async tar() {
    await this.keepIfChanged();
    const { createTar } = await import('./nanotar.mjs');
    const files = [...this.filesNow()].map(([path]) => ({
      name: path.slice(this.folder.length + 1),
      data: Module.FS.readFile(path),
      attrs: { mtime: Module.FS.stat(path).mtime.getTime() },
    }));
    return createTar(files);
  },
  async download() {
    const url = URL.createObjectURL(new Blob([await this.tar()], { type: 'application/x-tar' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'zelvon-block-records.tar';
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  },

  // The files a picked or dropped file brings, by their place in a records folder: a tar's
  // entries (gzipped or not), a desktop's my.dat in dat/, anything else under its own name, for the module to
  // accept or refuse.
  async entriesOf(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    const gzipped = /\.(tar\.gz|tgz)$/i.test(file.name);
    if (!gzipped && !/\.tar$/i.test(file.name)) {
      return [{ name: file.name === 'my.dat' ? 'dat/my.dat' : file.name, data: bytes }];
    }
    const { parseTar, parseTarGzip } = await import('./nanotar.mjs');
    let entries = [];
    try {
      entries = (gzipped ? await parseTarGzip(bytes) : parseTar(bytes))
        .filter((e) => e.type === 'file' && e.data);
    } catch {
      // told below, as a tar without files
    }
    if (entries.length === 0) throw new Error(`${file.name} is no tar of records`);
    return entries.map((e) => ({ name: e.name.replace(/^(\.\/)+/, ''), data: e.data }));
  },
  // Records brought to the page: the module checks them with the game's readers and keeps them
  // or refuses them all; kept ones are written into IndexedDB and the game starts afresh on them.
  async loadFrom(file) {
    let entries;
    try {
      entries = await this.entriesOf(file);
    } catch (error) {
      showError(error.message);
      return;
    }
    const outside = entries.find((e) => e.name.startsWith('/') || e.name.split('/').includes('..'));
    if (outside) {
      showError(`${outside.name} is no record of this game`);
      return;
    }
    this.clearIncoming();
    for (const { name, data } of entries) {
      const path = `${this.incoming}/${name}`;
      Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      Module.FS.writeFile(path, data);
    }
    const kept = Module.ccall('zb_load_records', 'number', ['string'], [this.incoming]);
    this.clearIncoming();
    if (!kept) return;
    await this.keepIfChanged();
    this.replaced = true;
    location.reload();
  },
  clearIncoming(folder = this.incoming) {
    if (!Module.FS.analyzePath(folder).exists) return;
    for (const name of Module.FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = `${folder}/${name}`;
      if (Module.FS.isDir(Module.FS.stat(path).mode)) this.clearIncoming(path);
      else Module.FS.unlink(path);
    }
    Module.FS.rmdir(folder);
  },

  // A course file: the module reads it as the game reads an own course, keeps it in the records'
  // courses/ and plays it now; a broken one is one message and is not kept.
  async openCourse(file) {
    const data = new Uint8Array(await file.arrayBuffer());
    this.clearIncoming();
    Module.FS.mkdirTree(this.incoming);
    // Under its own name: a course without a title of its own is called by its file's.
    const name = ['', '.', '..'].includes(file.name) ? 'course.stages' : file.name;
    const path = `${this.incoming}/${name}`;
    Module.FS.writeFile(path, data);
    call('zb_open_course', ['string', 'string'], [path, file.name]);
    this.clearIncoming();
  },
  // A file dropped on the page: a course is opened, anything else is taken for records.
  drop(file) {
    return /\.stages$/i.test(file.name) ? this.openCourse(file) : this.loadFrom(file);
  },
};

// The page's controls for them, and the last writes when the page is hidden or closed.
(() => {
  const picker = (input, take) => {
    input.onchange = () => {
      const [file] = input.files;
      input.value = '';
      if (file && records.ready) take(file);
    };
  };
  picker(document.getElementById('records-load'), (f) => records.loadFrom(f));
  picker(document.getElementById('course-open'), (f) => records.openCourse(f));
  document.getElementById('records-download').onclick = () => records.ready && records.download();
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    const [file] = e.dataTransfer.files;
    if (file && records.ready) records.drop(file);
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') records.keepIfChanged();
  });
  // Closing or reloading the page closes the game's window: it saves as the desktop's does.
  window.addEventListener('pagehide', () => {
    if (!records.ready || records.replaced) return;
    Module._zb_close();
    records.holdUnkept();
    records.keepIfChanged();
  });
})();
