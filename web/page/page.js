// The page's side of the game: it draws the field for the module, decodes the game's pictures,
// mirrors the form's controls into HTML at the window's places, turns the pointer, the keys, the
// fingers and the buttons into the module's calls, and runs the timers from the browser's clock.
// The module answers them all through the game's one dispatcher, as the desktop window does.
'use strict';

const css = (c) => `rgb(${c & 255},${(c >> 8) & 255},${(c >> 16) & 255})`;
const fontOf = (pixels, bold, italic) =>
  `${italic ? 'italic ' : ''}${bold ? 'bold ' : ''}${pixels}px "MS Gothic", "IPAGothic", monospace`;

// The play field's canvas, drawn by the module.
const fieldCanvas = document.getElementById('field');
const field = {
  ctx: fieldCanvas.getContext('2d', { alpha: false }),
  fillRect(x, y, width, height, colour) {
    this.ctx.fillStyle = css(colour);
    this.ctx.fillRect(x, y, width, height);
  },
  textWidth(text, pixels, bold, italic) {
    this.ctx.font = fontOf(pixels, bold, italic);
    return Math.round(this.ctx.measureText(text).width);
  },
  // Where texts were drawn, for whoever compares the field with the desktop's: null, none kept.
  drawnTexts: null,
  // The text on an opaque box of the background colour, one line high.
  text(x, y, text, pixels, bold, italic, ink, background) {
    const width = this.textWidth(text, pixels, bold, italic);
    this.fillRect(x, y, width, Math.ceil(pixels * 1.15), background);
    this.drawnTexts?.push({ x, y, width, height: Math.ceil(pixels * 1.15) });
    this.ctx.fillStyle = css(ink);
    this.ctx.textBaseline = 'top';
    this.ctx.fillText(text, x, y);
  },
};

// The game's JPEG pictures, decoded before the game starts and found again by their bytes.
const pictures = {
  decoded: new Map(),  // key of the bytes -> [{bytes, id, width, height, rgb}]
  list: [],
  keyOf(bytes) {
    let hash = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) hash = Math.imul(hash ^ bytes[i], 0x01000193) >>> 0;
    return `${bytes.length}:${hash}`;
  },
  async add(bytes) {
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(bitmap, 0, 0);
    const rgba = ctx.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const rgb = new Uint8Array(bitmap.width * bitmap.height * 3);
    for (let i = 0, o = 0; i < rgba.length; i += 4) {
      rgb[o++] = rgba[i];
      rgb[o++] = rgba[i + 1];
      rgb[o++] = rgba[i + 2];
    }
    const entry = { bytes: bytes.slice(), id: this.list.length, width: bitmap.width,
      height: bitmap.height, rgb };
    this.list.push(entry);
    const key = this.keyOf(bytes);
    this.decoded.set(key, [...(this.decoded.get(key) || []), entry]);
  },
  find(bytes) {
    const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
    return (this.decoded.get(this.keyOf(bytes)) || []).find((e) => same(e.bytes, bytes));
  },
  copyRgb(id, pointer) {
    Module.HEAPU8.set(this.list[id].rgb, pointer);
  },
};

// The player's language: the one `?lang=` asks for, else the first of the browser's languages
// the game speaks, else English. The catalogue is made from the desktop's translations.
const language = {
  shipped: ['ja', 'en'],
  texts: {},
  choose() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (this.shipped.includes(asked)) return asked;
    for (const tag of navigator.languages || [navigator.language]) {
      const spoken = String(tag).split(/[-_]/)[0].toLowerCase();
      if (this.shipped.includes(spoken)) return spoken;
    }
    return 'en';
  },
  async load() {
    this.code = this.choose();
    document.documentElement.lang = this.code;
    const response = await fetch(`lang/${this.code}.json`);
    if (!response.ok) throw new Error(`lang/${this.code}.json: ${response.status}`);
    this.texts = await response.json();
  },
  translation(context, source) {
    return this.texts[`${context}\u0004${source}`];
  },
  // The page's own words that the game's catalogue does not hold: a question's answers.
  answers() {
    return this.code === 'ja' ? { yes: 'はい', no: 'いいえ' } : { yes: 'Yes', no: 'No' };
  },
};

// The error box waits for the player, and the play stands still until it is closed. Errors
// raised meanwhile wait their turn.
const errors = {
  box: document.getElementById('error-box'),
  waiting: [],
  started: false,  // whether the game runs, whose play a box holds
  show(message) {
    // Straight into the module: the error may come from inside one of its calls.
    const held = this.started;
    if (held) Module._zb_hold(1, performance.now());
    this.waiting.push({ message, held });
    if (this.box.hidden) {
      this.focused = document.activeElement;
      this.next();
    }
  },
  next() {
    const error = this.waiting[0];
    this.box.hidden = !error;
    if (error) {
      document.getElementById('error-text').textContent = error.message;
      document.getElementById('error-ok').focus();
    }
  },
  close() {
    const error = this.waiting.shift();
    this.next();
    if (this.box.hidden) focusable.restore(this.focused);
    if (error?.held) call('zb_hold', ['number'], [0]);
  },
};
function showError(message) {
  errors.show(message);
}
document.getElementById('error-ok').onclick = () => errors.close();

// A command that cannot be undone asks first, with No as the answer a stray Enter gives; the
// play stands still while the question waits.
const question = {
  box: document.getElementById('question-box'),
  ask(text, then) {
    const answers = language.answers();
    const yes = document.getElementById('question-yes');
    const no = document.getElementById('question-no');
    document.getElementById('question-text').textContent = text;
    yes.textContent = answers.yes;
    no.textContent = answers.no;
    call('zb_hold', ['number'], [1]);
    const focused = document.activeElement;
    this.box.hidden = false;
    no.focus();
    const answer = (agreed) => {
      this.box.hidden = true;
      yes.onclick = null;
      no.onclick = null;
      focusable.restore(focused);
      call('zb_hold', ['number'], [0]);
      if (agreed) then();
    };
    yes.onclick = () => answer(true);
    no.onclick = () => answer(false);
  },
  open() {
    return !this.box.hidden;
  },
};

// The keyboard's focus, as the window keeps it: DEBUG MODE ON holds it from the start, hidden
// under the field, so that Enter or Space opens the maintenance row; a box takes it while it
// waits and gives it back.
const focusable = {
  names: ['Button8', 'Button5'],
  first() {
    mirror.elements.get('Button8')?.element.focus({ preventScroll: true });
  },
  // Gives the focus back to `element` once a box has closed.
  restore(element) {
    if (element && element !== document.body) element.focus({ preventScroll: true });
  },
};

// A button's click, after its question where it has one.
function clickButton(name) {
  const text = Module.ccall('zb_question', 'string', ['string'], [name]);
  if (text) {
    question.ask(text, () => call('zb_click', ['string'], [name]));
  } else {
    call('zb_click', ['string'], [name]);
  }
}

// The form's controls as HTML elements, brought up to date after every call into the module.
const mirror = {
  window: document.getElementById('window'),
  elements: new Map(),  // name -> {element, shown}
  make(control) {
    const tag = { button: 'button', image: 'canvas' }[control.kind] || 'div';
    const element = document.createElement(tag);
    element.className = control.kind;
    element.dataset.name = control.name;
    const parent = control.parent ? this.elements.get(control.parent).element : this.window;
    parent.appendChild(element);
    if (control.kind === 'button') {
      element.onclick = () => clickButton(control.name);
      element.onmousemove = () => call('zb_point_at', ['string'], [control.name]);
      // Only DEBUG MODE ON and the result's OK take the keyboard's focus, as in the window; a
      // click on any other button leaves the focus where it was.
      if (!focusable.names.includes(control.name)) {
        element.tabIndex = -1;
        element.addEventListener('mousedown', (e) => e.preventDefault());
      }
    }
    if (control.kind === 'gauge') element.appendChild(document.createElement('div'));
    // The line under the field passes the pointer on to the bar, and its presses too.
    if (control.name === 'name_l2') pointer.follow(element, true);
    const leaves = ['select_box', 'cg_title', 'select_stripe', 'select_back', 'select_l', 'c_l'];
    if (leaves.includes(control.name)) {
      element.onmousemove = (e) => {
        if (e.target === element) call('zb_point_at', ['string'], ['']);
      };
    }
    return { element, shown: {} };
  },
  // Only the controls that changed come from the module.
  update() {
    const form = JSON.parse(Module.UTF8ToString(Module._zb_form()));
    if (form.width !== this.width || form.height !== this.height) {
      this.width = form.width;
      this.height = form.height;
      this.window.style.width = `${form.width}px`;
      this.window.style.height = `${form.height}px`;
      screenFit.apply();
    }
    for (const control of form.controls) {
      let entry = this.elements.get(control.name);
      if (!entry) {
        entry = this.make(control);
        this.elements.set(control.name, entry);
      }
      this.show(entry.element, control, entry.shown);
      entry.shown = control;
    }
    veil.update();
  },
  show(element, c, before) {
    const s = element.style;
    s.left = `${c.left}px`;
    s.top = `${c.top}px`;
    s.width = `${c.width}px`;
    s.height = `${c.height}px`;
    s.display = c.visible ? '' : 'none';
    element.title = c.hint;
    switch (c.kind) {
      case 'label':
        element.textContent = c.caption;
        s.font = fontOf(c.fontSize, c.bold, c.italic);
        s.color = css(c.fontColour);
        s.background = c.transparent ? 'transparent' : css(c.colour);
        s.whiteSpace = c.wordWrap ? 'pre-wrap' : 'pre';
        s.textAlign = c.align;
        break;
      case 'button':
        element.textContent = c.caption;
        element.disabled = !c.enabled;
        break;
      case 'panel':
        s.background = css(c.colour);
        break;
      case 'gauge': {
        s.background = '#fff';
        s.border = '1px solid #000';
        const bar = element.firstChild.style;
        bar.left = '0';
        bar.top = '0';
        bar.height = '100%';
        bar.background = css(c.barColour);
        bar.width = `${c.max > 0 ? Math.trunc((100 * c.value) / c.max) : 0}%`;
        break;
      }
      case 'list':
      case 'memo':
        s.font = fontOf(c.fontSize, c.bold, c.italic);
        s.color = css(c.fontColour);
        s.background = css(c.colour);
        s.whiteSpace = 'pre';
        s.overflowY = 'auto';
        element.textContent = (c.items || c.lines).join('\n');
        break;
      case 'image':
        if (!before || before.picture !== c.picture) this.paint(element, c.name);
        break;
    }
  },
  // A picture control shows its picture stretched to the control.
  paint(canvas, name) {
    const size = Module._malloc(8);
    const pointer = Module.ccall('zb_picture', 'number', ['string', 'number'], [name, size]);
    const width = Module.HEAP32[size >> 2];
    const height = Module.HEAP32[(size >> 2) + 1];
    Module._free(size);
    if (!pointer) return;
    canvas.width = width;
    canvas.height = height;
    const image = new ImageData(width, height);
    const rgb = Module.HEAPU8.subarray(pointer, pointer + width * height * 3);
    for (let i = 0, o = 0; i < rgb.length; i += 3) {
      image.data[o++] = rgb[i];
      image.data[o++] = rgb[i + 1];
      image.data[o++] = rgb[i + 2];
      image.data[o++] = 255;
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
  },
};

// The browser's frames run the game's timers; they are asked for only while a timer runs, so
// a title left alone costs nothing.
const frames = {
  asked: false,
  keep() {
    if (this.asked || !Module._zb_timers_running()) return;
    this.asked = true;
    requestAnimationFrame(() => this.run());
  },
  run() {
    this.asked = false;
    // While a save is being written, the window waits to show it with the save's own call.
    if (Module._zb_frame(performance.now()) && !records.saving) mirror.update();
    this.keep();
  },
};

// One call into the module, at the browser's time, and the mirror after it, once what the call
// saved is in the browser's storage (storage.js); returns the module's answer.
function call(name, types, args) {
  const answer = Module.ccall(name, 'number', [...types, 'number'], [...args, performance.now()]);
  showWhenKept(records.keepIfChanged());
  return answer;
}

function showWhenKept(saving, then) {
  const show = () => {
    mirror.update();
    frames.keep();
    then?.();
  };
  if (saving) saving.then(show);
  else show();
}

// The pointer and the fingers on the field, in field pixels whatever the page's scale.
const pointer = {
  fieldX(clientX) {
    const box = fieldCanvas.getBoundingClientRect();
    return Math.floor(((clientX - box.left) * fieldCanvas.width) / box.width);
  },
  // Moves and presses of the mouse over `element` steer the bar; `presses`: the buttons too.
  follow(element, presses) {
    element.addEventListener('mousemove', (e) =>
      call('zb_mouse_move', ['number'], [this.fieldX(e.clientX)]));
    if (!presses) return;
    element.addEventListener('mousedown', (e) =>
      call('zb_mouse_button', ['number', 'number', 'number'], [e.button, 1, this.fieldX(e.clientX)]));
    element.addEventListener('mouseup', (e) =>
      call('zb_mouse_button', ['number', 'number', 'number'], [e.button, 0, this.fieldX(e.clientX)]));
    element.addEventListener('contextmenu', (e) => e.preventDefault());
  },
};

// A finger on the field: the bar follows its x, and a tap (a touch that hardly moved) launches a
// ball at rest and does nothing else, so no touch explodes or mirrors by accident; those have
// buttons of their own beside the window. On a waiting play a touch plays on.
const touch = {
  start: null,
  attach() {
    const options = { passive: false };
    fieldCanvas.addEventListener('touchstart', (e) => this.down(e), options);
    fieldCanvas.addEventListener('touchmove', (e) => this.move(e), options);
    fieldCanvas.addEventListener('touchend', (e) => this.up(e), options);
    fieldCanvas.addEventListener('touchcancel', () => { this.start = null; });
    for (const [id, key] of [['touch-explode', 'X'], ['touch-mirror', 'Z']]) {
      const button = document.getElementById(id);
      button.addEventListener('touchstart', (e) => {
        e.preventDefault();
        this.press(key);
      }, options);
      button.addEventListener('click', () => this.press(key));
    }
    // A screen that says it has a fine pointer may have fingers too: the first touch shows the
    // buttons, and the window makes room for them.
    window.addEventListener('touchstart', () => {
      document.body.classList.add('touch');
      screenFit.apply();
    }, { passive: true, once: true });
  },
  press(key) {
    call('zb_key', ['string', 'number'], [key, 1]);
    call('zb_key', ['string', 'number'], [key, 0]);
  },
  down(e) {
    e.preventDefault();
    const finger = e.changedTouches[0];
    const x = pointer.fieldX(finger.clientX);
    this.start = { x: finger.clientX, y: finger.clientY, id: finger.identifier };
    if (Module._zb_paused()) {
      call('zb_mouse_button', ['number', 'number', 'number'], [0, 1, x]);
      this.start = null;
      return;
    }
    call('zb_mouse_move', ['number'], [x]);
  },
  move(e) {
    e.preventDefault();
    call('zb_mouse_move', ['number'], [pointer.fieldX(e.changedTouches[0].clientX)]);
  },
  up(e) {
    e.preventDefault();
    const finger = e.changedTouches[0];
    const start = this.start;
    this.start = null;
    if (!start || start.id !== finger.identifier) return;
    if (Math.hypot(finger.clientX - start.x, finger.clientY - start.y) < 12) this.press('Up');
  },
};

// The keyboard through the game's key table: the arrows and letters by the table's names. Esc
// and P pause and play on; the keys wait while a box is open.
const keys = {
  nameOf(code) {
    if (code.startsWith('Arrow')) return code.slice(5);
    if (code.startsWith('Key')) return code.slice(3);
    return '';
  },
  attach() {
    document.addEventListener('keydown', (e) => this.key(e, 1));
    document.addEventListener('keyup', (e) => this.key(e, 0));
  },
  key(e, down) {
    if (e.ctrlKey || e.altKey || e.metaKey || !errors.box.hidden || question.open()) return;
    if (['Escape', 'KeyP', 'Pause'].includes(e.code)) {
      if (down && !e.repeat) call('zb_toggle_pause', [], []);
      e.preventDefault();
      return;
    }
    const name = this.nameOf(e.code);
    if (!name) return;
    // A key held repeats in the browser; the game sees one press, as on the desktop.
    if (e.repeat) {
      if (this.taken.has(name)) e.preventDefault();
      return;
    }
    if (call('zb_key', ['string', 'number'], [name, down])) {
      this.taken.add(name);
      e.preventDefault();
    }
  },
  taken: new Set(),
};

// The play waits while the page is hidden or the window has lost the focus.
function pauseWhenAway() {
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) call('zb_away', [], []);
  });
  window.addEventListener('blur', () => call('zb_away', [], []));
}

// The desktop's veil over a waiting play: the field darkened, PAUSE and how to play on.
const veil = {
  element: document.getElementById('veil'),
  shown: false,
  update() {
    const paused = !!Module._zb_paused();
    if (paused === this.shown) return;
    this.shown = paused;
    if (paused && !this.element.dataset.filled) {
      const text = (source) => Module.ccall('zb_translate', 'string', ['string', 'string'],
        ['FieldWidget', source]);
      document.getElementById('veil-title').textContent = text('PAUSE');
      document.getElementById('veil-hint').textContent =
        text('Click the field or press P to play on');
      this.element.dataset.filled = '1';
    }
    this.element.hidden = !paused;
  },
};

// The window at one CSS pixel per window pixel where it fits; on a smaller screen (a phone held
// sideways) scaled down so that each window pixel covers a whole number of the screen's pixels
// where it can, which keeps the field crisp.
const screenFit = {
  apply() {
    const frame = document.getElementById('window-frame');
    const width = mirror.width || 0;
    const height = mirror.height || 0;
    if (!width || !height) return;
    const aside = document.body.classList.contains('touch')
      ? document.getElementById('touch-buttons').offsetWidth : 0;
    const fits = Math.min(1, (window.innerWidth - aside) / width, window.innerHeight / height);
    const density = window.devicePixelRatio || 1;
    const whole = Math.floor(fits * density);
    const scale = fits >= 1 ? 1 : whole >= 1 ? whole / density : fits;
    mirror.window.style.transform = scale === 1 ? '' : `scale(${scale})`;
    frame.style.width = `${Math.floor(width * scale)}px`;
    frame.style.height = `${Math.floor(height * scale)}px`;
  },
};

function startGame() {
  pointer.follow(fieldCanvas, true);
  // The window's ground passes moves on to the bar, as the desktop window does.
  mirror.window.addEventListener('mousemove', (e) => {
    if (e.target === mirror.window) call('zb_mouse_move', ['number'], [pointer.fieldX(e.clientX)]);
  });
  touch.attach();
  keys.attach();
  pauseWhenAway();
  window.addEventListener('resize', () => screenFit.apply());
  document.body.classList.toggle('touch', matchMedia('(pointer: coarse)').matches);
  errors.started = true;
  Module._zb_start(performance.now());
  showWhenKept(records.start(), () => focusable.first());
}

// The module reads its pictures from the files the page put in its file system, and the result
// picture from inside itself; the browser decodes them all before the game starts.
async function decodePictures() {
  const files = Module.FS.readdir('/game/dat').filter((n) => n.endsWith('.jpg'));
  const all = files.map((n) => Module.FS.readFile(`/game/dat/${n}`));
  const size = Module._malloc(4);
  const pointer = Module._zb_result_picture(size);
  all.push(Module.HEAPU8.slice(pointer, pointer + Module.HEAP32[size >> 2]));
  Module._free(size);
  await Promise.all(all.map((bytes) => pictures.add(bytes)));
}

var Module = {
  field,
  pictures,
  showError,
  translation: (context, source) => language.translation(context, source),
  onRuntimeInitialized() {
    Promise.all([decodePictures(), records.load(), language.load()])
      .then(startGame, (e) => showError(String(e)));
  },
};
