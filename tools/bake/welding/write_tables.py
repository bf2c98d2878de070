#!/usr/bin/env python3
"""Writes the welding stage's three tables, of seams, cracks and paint, into the baked tree from the vehicles' rigs and
their baked pictures.

    write_tables.py ASSETS CONTENT

Each vehicle of CONTENT/data/vehicles/trains.json whose rig gives `games.weld` gets a row in the tables of
ASSETS/welding, in the list's order. Its paint comes from `weld.paint`: six entries such as "yellow 2", a palette colour
and the combination of bulbs offered for it, or one entry for all six; `weld.cloud` is the pair that ends the row (0, 0
when it is left out). A vehicle whose rig has no `weld.paint` has cracks but no paint, and so is never welded.

Its six cracks are laid on its body from its baked contour and pieces, placed as the puzzle places them round the middle
of its outline. A seam runs through four points on the body, 98 to 392 px long, within x 200 to 800 and y 160 to 350 of
the stage, where the vehicle stands at (512, 288), clear of the driver's head; no side of its crack is upright. It lies
on metal of the colour in which the crack is painted, so that it keeps off windows, drivers and loads, and is painted
over in the body's own colour. Where that colour has no room within reach, it lies on metal that a child would still
match to that colour's bulb rather than to the other two, else on grey metal, and the crack is named.
`weld.under_banner` keeps a vehicle's cracks above a banner at the bottom of the room. The numbers come from a generator
seeded by the vehicle's name, so a bake gives the same tables again.

A crack drawn by hand is `weld.drawn.N` (N the variant, 0 to 5): its four seam points in `seam` and its eight bank
points in `banks`, each "x y" from where the vehicle stands, with commas between. The first vehicle with `weld.default`
lends its cracks to every vehicle that has none (the tables' `default:` line), and one with `weld.cracks` "default"
takes them as its own. Whole rows that the table editor saved, in the tables of content/art/trains_game/welding/by_hand,
stand in for those of the same vehicle here.

The tables are written again only when the list, a rig's manifest, a picture that they are laid on, the editor's rows or
this script is newer than they are.
"""
import colorsys
import json
import math
import random
import struct
import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

STAGE = (512, 288)
BOX = (200, 160, 800, 350)
# Lower down, where the torch still reaches when no banner stands at the bottom of the welding room, for a crack that
# finds no room on its colour in the box. These vehicles are welded under a banner at the bottom.
DEEPER_BOX = (200, 160, 800, 400)
LENGTH = (98, 392)
MARGINS = (14, 9, 5, 2)  # of body around every point of a seam, as much as the body allows
DRIVER_CLEARANCE = 55  # round the middle of the driver's head, which the cab's window frames
YELLOW, ORANGE, BLUE, GREEN, RED, PURPLE = (255, 206, 15), (224, 119, 44), (0, 122, 230), (8, 166, 0), (232, 15, 37), \
    (149, 111, 191)
# The three bulbs of each combination.
COMBINATIONS = [(YELLOW, BLUE, GREEN), (BLUE, GREEN, RED), (YELLOW, GREEN, RED), (YELLOW, RED, BLUE),
                (BLUE, RED, YELLOW), (GREEN, PURPLE, ORANGE)]


def read_png(path):
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert depth == 8 and interlace == 0, path
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    alpha_of_index = chunks.get(b"tRNS", b"")
    palette = chunks.get(b"PLTE", b"")

    def rgba(x, y):
        if not (0 <= x < width and 0 <= y < height):
            return (0, 0, 0, 0)
        pixel = rows[y][x * channels:(x + 1) * channels]
        if colour == 3:
            index = pixel[0]
            a = alpha_of_index[index] if index < len(alpha_of_index) else 255
            return (*palette[3 * index:3 * index + 3], a)
        if colour == 0:
            return (pixel[0], pixel[0], pixel[0], 255)
        if colour == 4:
            return (pixel[0], pixel[0], pixel[0], pixel[1])
        return (*pixel[:3], pixel[3] if colour == 6 else 255)

    def alpha(x, y):
        return rgba(x, y)[3]

    alpha.rgba = rgba
    return width, height, alpha


def load_vehicle(assets, key):
    """The vehicle's outline test, its colour at a point of the stage, from its pieces as the puzzle lays them round
    the middle of its outline, and where its driver's head is, if it has a driver."""
    root = Path(assets)
    manifest = json.loads((root / "trains_game/transport/puzzle" / key / "vehicle.json").read_text())
    left, top, width, height = manifest["puzzle"]["outline"]
    middle = (STAGE[0] + left + width / 2, STAGE[1] + top + height / 2)
    _, _, alpha = read_png(root / manifest["contour"])
    corner = (STAGE[0] + left, STAGE[1] + top)
    pieces = []
    seen = {}
    for part in manifest["puzzle"]["parts"]:
        kind = part["kind"]
        index = seen.get(kind, 0)
        seen[kind] = index + 1
        path = root / manifest["puzzle"]["path"] / f"spr_p_{key}_{kind}_0.png"
        if not path.exists():
            continue
        piece_width, piece_height, piece = read_png(path)
        pieces.append((part["depth"], middle[0] + part["at"][0] - piece_width / 2,
                       middle[1] + part["at"][1] - piece_height / 2, piece.rgba))
    pieces.sort(key=lambda piece: piece[0])  # the one in front first

    def colour_at(x, y):
        for _, x0, y0, rgba in pieces:
            pixel = rgba(int(x - x0), int(y - y0))
            if pixel[3] > 200:
                return pixel[:3]
        return None

    def outline(x, y):
        return alpha(int(x - corner[0]), int(y - corner[1]))

    return outline, colour_at, driver_head(json.loads((root / manifest["animation"]).read_text()))


def driver_head(figure):
    """The middle of the driver's head in the figure's rest pose, on the stage, or None."""
    places = []
    for bone in figure["bones"]:
        parent = places[bone["parent"]] if "parent" in bone else STAGE
        places.append((parent[0] + bone.get("x", 0), parent[1] + bone.get("y", 0)))
    heads = [places[i] for i, bone in enumerate(figure["bones"]) if bone["name"] in ("driver_head", "driver_eyes")]
    return tuple(sum(c) / len(heads) for c in zip(*heads)) if heads else None


def hue_turn(pixel, paint):
    """How far apart the two hues are, in degrees, or None for a pixel too grey or too dark to have one."""
    if pixel is None:
        return None
    h, s, v = colorsys.rgb_to_hsv(*(c / 255 for c in pixel))
    ph, ps, _ = colorsys.rgb_to_hsv(*(c / 255 for c in paint))
    if s <= 0.35 or v <= 0.35 or ps <= 0.35:
        return None
    return min(abs(h - ph), 1 - abs(h - ph)) * 360


def like(pixel, paint):
    """Whether a pixel is of the paint's hue: a shade, a tone or a highlight of the body's colour."""
    turn = hue_turn(pixel, paint)
    return turn is not None and turn < 22


def nearest_of(pixel, paint, offered):
    """Whether, of the colours offered beside the paint, the paint is the one that a pixel comes nearest to."""
    turn = hue_turn(pixel, paint)
    return turn is not None and all(turn < hue_turn(pixel, other) for other in offered if other != paint)


def grey_or_nearest(pixel, paint, offered):
    """Whether a pixel is grey metal or nearest to the paint, so that no other bulb's colour looks right for it.
    White and the pale blue of glass are not metal."""
    if pixel is None:
        return False
    _, s, v = colorsys.rgb_to_hsv(*(c / 255 for c in pixel))
    if hue_turn(pixel, paint) is None:
        return v < 0.9 or s > 0.2
    return nearest_of(pixel, paint, offered)


def body_test(vehicle, margin, colour_test=None):
    outline, colour_at, driver = vehicle

    def solid(x, y):
        if driver is not None and math.dist((x, y), driver) < DRIVER_CLEARANCE:
            return False
        around = [(x + dx, y + dy) for dx in (-margin, 0, margin) for dy in (-margin, 0, margin)]
        if not all(outline(px, py) > 200 for px, py in around):
            return False
        return colour_test is None or all(colour_test(colour_at(px, py)) for px, py in around)

    return solid


COLOURS = {"yellow": YELLOW, "orange": ORANGE, "blue": BLUE, "green": GREEN, "red": RED, "purple": PURPLE}


def paint_row(key, weld):
    """The vehicle's six paints, as (colour, combination number), from its `weld.paint`; None without one."""
    if "paint" not in weld:
        return None
    entries = [entry.split() for entry in weld["paint"].split(",")]
    if len(entries) == 1:
        entries *= 6
    if len(entries) != 6 or any(len(entry) != 2 or entry[0] not in COLOURS for entry in entries):
        raise SystemExit(f'{key}: weld.paint "{weld["paint"]}" is not six entries such as "yellow 2"')
    row = [(COLOURS[colour], int(combination)) for colour, combination in entries]
    for colour, combination in row:
        if not 0 <= combination < len(COMBINATIONS) or colour not in COMBINATIONS[combination]:
            raise SystemExit(f"{key}: combination {combination} offers no bulb of its colour {colour}")
    return row


def drawn_points(key, text, count):
    points = []
    for pair in text.split(","):
        x, y = (float(number) for number in pair.split())
        points.append((round(STAGE[0] + x, 2), round(STAGE[1] + y, 2)))
    if len(points) != count:
        raise SystemExit(f"{key}: a crack drawn by hand has {count} points here, not {len(points)}")
    return points


def seam_length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def fits(points, solid, box):
    if not LENGTH[0] <= seam_length(points) <= LENGTH[1]:
        return False
    for a, b in zip(points, points[1:]):
        if abs(b[0] - a[0]) < 12:  # an upright side would vanish
            return False
        for t in range(0, 11):
            x, y = a[0] + (b[0] - a[0]) * t / 10, a[1] + (b[1] - a[1]) * t / 10
            if not (box[0] <= x <= box[2] and box[1] <= y <= box[3]) or not solid(x, y):
                return False
    return True


def make_seam(rng, solid, variant, wobble, steep=False, box=BOX):
    """A seam of up to `wobble` times the usual bends: a thin beam takes only a straight one. A steep one climbs at
    40 to 70 degrees, as the slanting stripes and struts of some bodies do."""
    for _ in range(6000):
        length = rng.uniform(110, 330)
        steps = [rng.uniform(0.7, 1.3) for _ in range(3)]
        if steep:
            slope = rng.choice((-1, 1)) * rng.uniform(0.85, 2.75)
        else:
            slope = wobble * (rng.uniform(-0.35, 0.35) if variant % 3 else rng.uniform(-0.9, 0.9))
        x0, y0 = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        direction = 1 if variant % 2 == 0 else -1
        points = [(x0, y0)]
        for step in steps:
            dx = direction * length / 3 * step / math.hypot(1, slope)
            x, y = points[-1]
            points.append((x + dx, y + dx * slope * direction + wobble * rng.uniform(-12, 12)))
        points = [(round(x), round(y)) for x, y in points]
        if fits(points, solid, box):
            return points
    return None


def first_seam(rng, variant, tiers):
    """The seam of the first tier that has room for one, and that tier's place."""
    return next(((found, place) for solid, wobble, steep, box, place in tiers
                 if (found := make_seam(rng, solid, variant, wobble, steep, box))), (None, None))


def make_edges(rng, seam):
    edges = []
    for k, point in enumerate(seam):
        before = seam[max(k - 1, 0)]
        after = seam[min(k + 1, 3)]
        along = (after[0] - before[0], after[1] - before[1])
        norm = math.hypot(*along)
        across = (-along[1] / norm, along[0] / norm)
        half = rng.uniform(2, 3) if k in (0, 3) else rng.uniform(4, 6)
        side = 1 if k % 2 == 0 else -1  # the first of a pair changes bank from point to point
        h = (across[0] * half * side, across[1] * half * side)
        edges += [(round(point[0] - h[0], 2), round(point[1] - h[1], 2)),
                  (round(point[0] + h[0], 2), round(point[1] + h[1], 2))]
    return edges


def number(value):
    value = round(value, 2)
    return str(int(value)) if value == int(value) else f"{value:.2f}".rstrip("0")


def points_text(variants):
    return "[" + ",".join("[" + ",".join(f"[{number(x)},{number(y)}]" for x, y in v) + "]" for v in variants) + "]"


BY_HAND = "art/trains_game/welding/by_hand"
# Each table's name, its first lines and the points of a crack in it.
TABLES = (("seams", ["// The welding stage's seams: six variants for each vehicle, in room pixels."], 4),
          ("cracks", ["// The welding stage's cracks: six variants for each vehicle, in room pixels."], 8),
          ("paint", ["// The welding stage's paint: for each vehicle that can be welded, the true colour of each of "
                     "its six cracks",
                     "// (red, green, blue) and the combination of three colours offered for it."], None))


def welded_vehicles(assets, content):
    """(key, weld facts, manifest path) of each vehicle with `games.weld`, in the list's order."""
    found = []
    for key in json.loads((Path(content) / "data/vehicles/trains.json").read_text()):
        path = Path(assets) / "trains_game/transport/puzzle" / key / "vehicle.json"
        if not path.exists():
            continue
        weld = json.loads(path.read_text()).get("games", {}).get("weld")
        if weld is not None:
            found.append((key, weld, path))
    return found


def lay_cracks(assets, key, weld):
    """The vehicle's six cracks, each (seam, edges)."""
    rng = random.Random(key)
    vehicle = load_vehicle(assets, key)
    paints = paint_row(key, weld)
    row = []
    for variant in range(6):
        drawn = weld.get("drawn", {}).get(str(variant))
        if drawn:
            row.append((drawn_points(key, drawn["seam"], 4), drawn_points(key, drawn["banks"], 8)))
            continue
        paint, combination = paints[variant] if paints else (None, 0)
        offered = COMBINATIONS[combination]
        # On the body's own colour if it has room for one there, first at the usual slant, then steeper, then lower
        # down; else on metal of a colour nearer to it than to the other bulbs' colours, so that a child matching
        # the metal to a bulb takes the right one; else on grey metal; else anywhere on the body.
        deeper = BOX if weld.get("under_banner") else DEEPER_BOX
        tests = [] if paint is None else [
            ("own", lambda pixel: like(pixel, paint), ((False, BOX), (True, BOX), (False, deeper), (True, deeper))),
            ("nearest", lambda pixel: nearest_of(pixel, paint, offered), ((False, deeper), (True, deeper))),
            ("grey", lambda pixel: grey_or_nearest(pixel, paint, offered), ((False, deeper), (True, deeper)))]
        tiers = [(body_test(vehicle, margin, test), 1 if i < 3 else 0.1, steep, box, place)
                 for place, test, ways in tests + [("body", None, ((False, BOX),))] for steep, box in ways
                 for i, margin in enumerate(MARGINS) if not ((steep or box != BOX) and i == 0)]
        seam, place = first_seam(rng, variant, tiers)
        if paint is not None and place != "own":
            print(f"{key} {variant}: no room on its colour, laid on " + {
                "nearest": "metal nearer to it than to the other bulbs' colours",
                "grey": "grey metal", "body": "the body wherever it had room"}[place], file=sys.stderr)
        if seam is None:
            raise SystemExit(f"no room for a crack on the body of {key}")
        row.append((seam, make_edges(rng, seam)))
    return row


def rows_by_hand(content, name):
    """The row lines that the table editor saved in one table, by key."""
    path = Path(content) / BY_HAND / f"{name}.table"
    lines = path.read_text().splitlines() if path.exists() else []
    return {line.split('"')[1]: "\t" + line.lstrip() for line in lines if line.lstrip().startswith('case "')}


def inputs(assets, content, vehicles):
    """Every file that the tables are made from."""
    root = Path(assets)
    files = [Path(__file__), Path(content) / "data/vehicles/trains.json"]
    files += [Path(content) / BY_HAND / f"{name}.table" for name, _, _ in TABLES]
    for key, weld, manifest_path in vehicles:
        manifest = json.loads(manifest_path.read_text())
        files += [manifest_path, root / manifest["contour"], root / manifest["animation"]]
        files += (root / manifest["puzzle"]["path"]).glob(f"spr_p_{key}_*_0.png")
    return [path for path in files if path.exists()]


def paint_line(key, weld):
    row = paint_row(key, weld)
    entries = ",".join(f"[{r},{g},{b},{combination}]" for (r, g, b), combination in row)
    x, y = weld.get("cloud", (0, 0))
    return f'\tcase "{key}":  return [{entries},{number(x)},{number(y)}];'


def main(assets, content):
    vehicles = welded_vehicles(assets, content)
    folder = Path(assets) / "welding"
    outputs = [folder / f"{name}.table" for name, _, _ in TABLES]
    if all(path.exists() for path in outputs):
        oldest = min(path.stat().st_mtime for path in outputs)
        if all(path.stat().st_mtime < oldest for path in inputs(assets, content, vehicles)):
            return
    laying = [(key, weld) for key, weld, _ in vehicles if weld.get("cracks") != "default"]
    with ProcessPoolExecutor(max_workers=3) as pool:
        laid = dict(zip((key for key, _ in laying),
                        pool.map(lay_cracks, [assets] * len(laying), *zip(*laying)) if laying else []))
    # The first in the list lends, should a copy of it lend too.
    lenders = [key for key, weld, _ in vehicles if weld.get("default")]
    default = laid[lenders[0]] if lenders else None
    for key, weld, _ in vehicles:
        if weld.get("cracks") == "default":
            if default is None:
                raise SystemExit(f"{key} takes the cracks that no vehicle lends")
            laid[key] = default
    known = {key for key, _, _ in vehicles}
    folder.mkdir(parents=True, exist_ok=True)
    for (name, head, count), path in zip(TABLES, outputs):
        by_hand = rows_by_hand(content, name)
        lines = head + [""]
        for key, weld, _ in vehicles:
            if key in by_hand:
                lines.append(by_hand[key])
            elif count is None:
                if "paint" in weld:
                    lines.append(paint_line(key, weld))
            else:
                text = points_text([variant[0 if count == 4 else 1] for variant in laid[key]])
                lines.append(f'\tcase "{key}": var mm = {text}; return variants(mm, {count});')
        lines += [line for key, line in by_hand.items() if key not in known]
        if count is not None and default is not None:
            text = points_text([variant[0 if count == 4 else 1] for variant in default])
            lines.append(f"\tdefault: var mm = {text}; return variants(mm, {count});")
        lines += ["", "\t//jepa", ""]
        path.write_text("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
