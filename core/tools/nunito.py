"""Makes the Nunito files that its npm package does not hold.

Usage: nunito.py <the package's files folder> <output folder>

Web pages get the Latin subset as one variable TrueType file. Qt draws a variable font only at its
default weight, so native text gets a static file per weight, with all the subsets merged.
"""

import io
import json
import logging
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from fontTools.merge import Merger
from fontTools.ttLib import TTFont
from fontTools.varLib.instancer import instantiateVariableFont

SUBSETS = ["latin", "latin-ext", "vietnamese", "cyrillic", "cyrillic-ext"]
WEIGHTS_FILE = Path(__file__).parent.parent / "native-weights.json"
FAMILY, STYLE, UNIQUE_ID, FULL_NAME, POSTSCRIPT_NAME = 1, 2, 3, 4, 6
TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_STYLE = 16, 17


def to_bytes(font):
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()


def unpacked(file):
    font = TTFont(file, recalcTimestamp=False)
    font.flavor = None
    return to_bytes(font)


def instance(subset, weight):
    font = TTFont(io.BytesIO(subset), recalcBBoxes=False)
    instantiateVariableFont(font, {"wght": weight}, inplace=True, optimize=False)
    del font["STAT"]
    return io.BytesIO(to_bytes(font))


def rename(font, weight):
    """Gives each weight a family of its own, so that no font matcher can pick a neighbour."""
    names = {
        FAMILY: f"Nunito W{weight}",
        # Qt looks for this style in the fonts that stand in for missing letters: "Regular" would make them thin.
        STYLE: f"W{weight}",
        UNIQUE_ID: f"Nunito-W{weight}",
        FULL_NAME: f"Nunito W{weight}",
        POSTSCRIPT_NAME: f"Nunito-W{weight}",
    }
    table = font["name"]
    for name_id in [*names, TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_STYLE]:
        table.removeNames(nameID=name_id)
    for name_id, text in names.items():
        table.setName(text, name_id, platformID=3, platEncID=1, langID=0x409)
    font["OS/2"].usWeightClass = weight


def write_static(subsets, output, weight):
    logging.disable(logging.WARNING)  # The subsets share a few glyphs, and the merger names each one.
    font = Merger().merge([instance(subset, weight) for subset in subsets])
    rename(font, weight)
    font.save(output / f"Nunito-{weight}.ttf")


def main(source, output):
    subsets = [unpacked(source / f"nunito-{name}-wght-normal.woff2") for name in SUBSETS]
    output.mkdir(parents=True, exist_ok=True)
    (output / "Nunito-Variable.ttf").write_bytes(subsets[0])
    with ProcessPoolExecutor(max_workers=4) as pool:
        list(pool.map(partial(write_static, subsets, output), json.loads(WEIGHTS_FILE.read_text())))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
