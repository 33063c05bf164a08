// The page's music and sounds of play. A browser lets a page make sound only once the player has
// clicked, touched or pressed a key on it: until then the page is silent, remembers the track
// the game asked for and starts it then. Nothing is fetched before it is first heard.
'use strict';

const audio = {
  heard: false,  // the player has clicked or pressed a key: the page may make sound
  context: null,  // Web Audio, made at that first click or key

  // The tracks' recordings, streamed by one audio element; each play carries the module's tag,
  // and its end is told back to the module with it.
  music: {
    element: null,
    asked: null,  // {address, tag}: the track the game plays, waiting for the first click
    playing: 0,  // the tag of the play being heard; 0 when none
    play(address, tag) {
      this.asked = { address, tag };
      if (audio.heard) this.startAsked();
    },
    stop() {
      this.asked = null;
      this.playing = 0;
      if (this.element) this.element.pause();
    },
    startAsked() {
      if (!this.asked) return;
      const { address, tag } = this.asked;
      this.asked = null;
      this.start(address, tag);
    },
    start(address, tag) {
      this.element ??= new Audio();
      const element = this.element;
      const ended = (failed) => {
        if (this.playing !== tag) return;
        this.playing = 0;
        call('zb_music_ended', ['number', 'number'], [tag, failed ? 1 : 0]);
      };
      element.onended = () => ended(false);
      element.onerror = () => {
        console.error(`${address}: the music cannot be played`);
        ended(true);
      };
      element.src = address;
      this.playing = tag;
      element.play().catch((e) => {
        // A newer track or a stop cut this one short, or a failed load is told by onerror; a
        // browser that wants another gesture first gets the track again at the next one.
        if (e.name !== 'NotAllowedError' || this.playing !== tag) return;
        this.playing = 0;
        this.asked = { address, tag };
        audio.heard = false;
      });
    },
  },

  // The effects' sounds as Web Audio buffers, mixed by the desktop mixer's rules: an effect
  // started again very soon after itself is heard once, each effect sounds at most a few times
  // at once and all of them at most a few more (the oldest gives way), at the effects' level,
  // through a limiter that keeps the sum under the ceiling.
  sounds: {
    files: [],  // the effect's number -> its sound file
    rules: null,
    buffers: [],
    voices: [],  // {effect, source, began, pitch}, oldest first
    output: null,
    on: true,
    started: 0,  // buffers started since the page opened
    loading: null,
    ready: false,  // every buffer decoded
    configure(files, voices, voicesPerEffect, retriggerSeconds, gain, ceiling) {
      this.files = files;
      this.rules = { voices, voicesPerEffect, retriggerSeconds, gain, ceiling };
      this.prepare();
    },
    // Loads the sounds once the module has told them and the player has let the page sound.
    prepare() {
      if (!this.rules || !audio.context || this.loading) return;
      this.loading = this.load(audio.context).catch((e) => console.error(String(e)));
    },
    async load(context) {
      const limiter = new DynamicsCompressorNode(context, {
        threshold: 20 * Math.log10(this.rules.ceiling), knee: 0, ratio: 20, attack: 0.001,
        release: 0.05,
      });
      limiter.connect(context.destination);
      this.output = new GainNode(context, { gain: this.rules.gain });
      this.output.connect(limiter);
      this.buffers = await Promise.all(this.files.map(async (file) => {
        const response = await fetch(`snd/${file}`);
        if (!response.ok) throw new Error(`snd/${file}: ${response.status} ${response.statusText}`);
        return context.decodeAudioData(await response.arrayBuffer());
      }));
      this.ready = true;
    },
    switchOn(on) {
      this.on = on;
      if (!audio.context) return;
      if (on) audio.context.resume();
      else audio.context.suspend();
    },
    start(effect, pitch) {
      const context = audio.context;
      const buffer = this.buffers[effect];
      if (!context || !buffer || !this.on) return;
      const now = context.currentTime;
      const same = this.voices.filter((v) => v.effect === effect);
      if (same.some((v) => (now - v.began) * v.pitch < this.rules.retriggerSeconds)) return;
      if (same.length >= this.rules.voicesPerEffect) this.end(same[0]);
      else if (this.voices.length >= this.rules.voices) this.end(this.voices[0]);
      const source = new AudioBufferSourceNode(context, { buffer, playbackRate: pitch });
      source.connect(this.output);
      const voice = { effect, source, began: now, pitch };
      source.onended = () => this.forget(voice);
      this.voices.push(voice);
      source.start();
      this.started++;
    },
    end(voice) {
      voice.source.onended = null;
      voice.source.stop();
      this.forget(voice);
    },
    forget(voice) {
      this.voices = this.voices.filter((v) => v !== voice);
    },
  },

  // The SOUND switch as the player left it: 1 on, 0 off, -1 never set.
  keptSound() {
    const kept = localStorage.getItem('zelvon-block.sound');
    return kept === null ? -1 : Number(kept === 'on');
  },
  keepSound(on) {
    localStorage.setItem('zelvon-block.sound', on ? 'on' : 'off');
  },

  // The first click, touch or key that lets the page make sound. The music waits until the
  // game has answered it: a first click on MUSIC OFF starts nothing.
  allow() {
    if (this.heard || !navigator.userActivation.isActive) return;
    this.heard = true;
    if (!this.context) {
      this.context = new AudioContext();
      if (!this.sounds.on) this.context.suspend();
    }
    this.sounds.prepare();
    setTimeout(() => this.music.startAsked());
  },
};

// Seen before the page's own handlers of the same event.
for (const type of ['click', 'keydown', 'pointerup', 'touchend']) {
  window.addEventListener(type, () => audio.allow(), { capture: true });
}
Module.audio = audio;
