// The page's side of the game: it draws the field for the module, decodes the game's pictures,
// mirrors the form's controls into HTML at the window's places, turns the pointer and the
// buttons into the module's calls, and runs the timers from the browser's clock.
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
  // The text on an opaque box of the background colour, one line high.
  text(x, y, text, pixels, bold, italic, ink, background) {
    const width = this.textWidth(text, pixels, bold, italic);
    this.fillRect(x, y, width, Math.ceil(pixels * 1.15), background);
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

function showError(message) {
  document.getElementById('error-text').textContent = message;
  document.getElementById('error-box').hidden = false;
}
document.getElementById('error-ok').onclick = () => {
  document.getElementById('error-box').hidden = true;
};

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
      element.onclick = () => call('zb_click', ['string'], [control.name]);
      element.onmousemove = () => call('zb_point_at', ['string'], [control.name]);
    }
    if (control.kind === 'gauge') element.appendChild(document.createElement('div'));
    const leaves = ['select_box', 'cg_title', 'select_stripe', 'select_back', 'select_l', 'c_l'];
    if (leaves.includes(control.name)) {
      element.onmousemove = (e) => {
        if (e.target === element) call('zb_leave_buttons', [], []);
      };
    }
    return { element, shown: {} };
  },
  update() {
    const form = JSON.parse(Module.UTF8ToString(Module._zb_form()));
    this.window.style.width = `${form.width}px`;
    this.window.style.height = `${form.height}px`;
    for (const control of form.controls) {
      let entry = this.elements.get(control.name);
      if (!entry) {
        entry = this.make(control);
        this.elements.set(control.name, entry);
      }
      const key = JSON.stringify(control);
      if (entry.shown.key === key) continue;
      this.show(entry.element, control, entry.shown.control);
      entry.shown = { key, control };
    }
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
// saved is in the browser's storage (storage.js).
function call(name, types, args) {
  Module.ccall(name, null, [...types, 'number'], [...args, performance.now()]);
  showWhenKept(records.keepIfChanged());
}

function showWhenKept(saving) {
  const show = () => {
    mirror.update();
    frames.keep();
  };
  if (saving) saving.then(show);
  else show();
}

function startGame() {
  fieldCanvas.onmousemove = (e) => call('zb_mouse_move', ['number'], [Math.trunc(e.offsetX)]);
  fieldCanvas.onmousedown = (e) => call('zb_mouse_button', ['number', 'number'], [e.button, 1]);
  fieldCanvas.onmouseup = (e) => call('zb_mouse_button', ['number', 'number'], [e.button, 0]);
  fieldCanvas.oncontextmenu = (e) => e.preventDefault();
  Module._zb_start(performance.now());
  showWhenKept(records.start());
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
  onRuntimeInitialized() {
    Promise.all([decodePictures(), records.load()]).then(startGame, (e) => showError(String(e)));
  },
};
