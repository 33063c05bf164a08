#!/usr/bin/env python3
"""slow_moves.py PROBE_SAMPLES FRAME_LOG [SLOWER_THAN_MS]

What the game's window thread did while a move (or key press) of latency-probe waited: for each
sample slower than SLOWER_THAN_MS (default 3), the frame log's records from 30 ms before the
probe's t0 to its end, on the same clock (the steady clock, in ns), shown in ms from t0:
  input  when the window's thread took the move or key from its queue (and the X server's time
         of it, in ms, on the server's coarser clock)
  paint  the field painted
  tick   a game tick ran (and how late after its due time)
  event  an event that kept the thread 1 ms or more (Qt's type, the receiver's class)
  awake  a stretch of 2 ms or more awake, and the thread's own CPU time in it
Then a line a slow sample: where its wait went, in three stages, and at the end how many slow
samples each stage held longest:
  before  t0 to the thread taking the move: the X server's delivery, the toolkit's reader thread
          and the window's thread waiting for a processor
  thread  from taking it to the paint that shows it: the game's own work
  after   from that paint to the probe seeing the pixels: the picture sent, the X server drawing
          it, and the probe's own poll (a poll that itself took long stalled in the server or the
          probe: its polls are then few for the time)
A sample the thread never took within it counts as before.
"""
import re
import sys


def samples(path):
    for line in open(path):
        if not line.startswith("sample "):
            continue
        t0 = re.search(r"t0_ns=(\d+)", line)
        ms = re.search(r" ms=([\d.]+)", line)
        if t0 and ms:
            yield int(t0.group(1)), float(ms.group(1)), line.split()[1]


def records(path):
    out = []
    for line in open(path):
        f = line.split()
        if not f:
            continue
        try:
            out.append((int(f[2] if f[0] == "tick" else f[1]), f))
        except (IndexError, ValueError):
            continue
    out.sort(key=lambda r: r[0])
    return out


def main():
    probe, log = sys.argv[1], sys.argv[2]
    slower = float(sys.argv[3]) if len(sys.argv) > 3 else 3.0
    recs = records(log)
    slow = [(t0, ms, n) for t0, ms, n in samples(probe) if ms > slower]
    print(f"{len(slow)} samples slower than {slower} ms")
    longest = {"before": 0, "thread": 0, "after": 0}
    for t0, ms, n in slow:
        end = t0 + int(ms * 1e6)
        print(f"\nsample {n}: {ms:.2f} ms")
        taken = None
        painted = None
        for at, f in recs:
            if at < t0 - 30_000_000 or at > end + 2_000_000:
                continue
            rel = (at - t0) / 1e6
            if f[0] == "input" and at >= t0 and taken is None:
                taken = rel
            if f[0] == "paint" and taken is not None and painted is None:
                painted = rel
            extra = ""
            if f[0] == "tick":
                extra = f"late {(int(f[2]) - int(f[1])) / 1e6:.2f} ms"
            elif f[0] in ("event", "awake"):
                extra = f"wall {int(f[2]) / 1e6:.2f} ms"
                extra += f" cpu {int(f[3]) / 1e6:.2f} ms" if f[0] == "awake" else f" type {f[3]} {f[4]}"
            elif f[0] == "input":
                extra = f"{f[2]} xtime {f[3]}"
            print(f"  {rel:+9.2f} {f[0]:6} {extra}")
        if taken is None:
            print("  -> the thread never took it within the sample")
            longest["before"] += 1
            continue
        painted = taken if painted is None or painted > ms else painted
        stages = {"before": taken, "thread": painted - taken, "after": ms - painted}
        longest[max(stages, key=stages.get)] += 1
        print(f"  -> taken {taken:.2f} ms after t0, painted {painted - taken:.2f} ms later,"
              f" shown {ms - painted:.2f} ms after the paint")
    print("\nlongest stage: " + " ".join(f"{k}={v}" for k, v in longest.items()))


main()
