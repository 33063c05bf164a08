#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's catalogue of one language, made from the game's Qt Linguist file (.ts).

    catalogue.py zelvon-block_en.ts en.json

Writes one JSON object: "context\\u0004source" -> translation, as the desktop's catalogue joins a
context and its text. Unfinished and obsolete translations are left out, as lrelease leaves them,
so the page shows the game's own text for them.
"""
import json
import sys
import xml.etree.ElementTree as ElementTree


def catalogue(ts_path):
    texts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                texts[f"{name}\u0004{message.findtext('source', '')}"] = translation.text
    return texts


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: catalogue.py FILE.ts OUT.json")
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        json.dump(catalogue(sys.argv[1]), out, ensure_ascii=False, sort_keys=True)


if __name__ == "__main__":
    main()
