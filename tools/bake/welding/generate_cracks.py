#!/usr/bin/env python3
"""Lays six cracks on the body of each vehicle that the welding stage shows, from the vehicle's contour picture.

    generate_cracks.py ASSETS CONTENT [OUT]

reads each vehicle's baked manifest, contour and pieces under ASSETS and its paint table under CONTENT, and rewrites the
seam and crack tables under CONTENT/data/welding (or OUT/data/welding), keeping the rows that are listed as drawn by
hand. A seam runs through four points on the body, 98 to 392 px long, within x 200 to 800 and y 160 to 350 of the stage,
where the vehicle stands at (512, 288), clear of the driver's head; no side of its crack is upright. It lies on metal of
the colour in which the paint table has that crack painted, so that it keeps off windows, drivers and loads, and is
painted over in the body's own colour. Where that colour has no room within reach, it lies on metal that a child would
still match to that colour's bulb rather than to the other two, else on grey metal, and the crack is named. The numbers
come from a generator seeded by the vehicle's name, so a run gives the same tables again.
"""
import colorsys
import json
import math
import random
import struct
import sys
import zlib
from pathlib import Path

KEYS = ["g1_grader", "g2_tipper", "g4_rail_stacker", "g5_trolley", "g6_rail_excavator", "g7_rail_concrete_mixer",
        "g13_green_freight_car", "g9_truck_mounted_crane", "g10_blue_freight_car", "g11_glass_car",
        "g12_rail_crane_without_body", "g14_rail_aerial_platform", "g20_logger", "g21_garbage_truck", "g15_trolley",
        "g3_digger", "g26_old_truck", "g27_rail_pile_driver", "g28_platform_with_container", "g29_technical_car",
        "g34_mini_bulldozer", "g40_roadheader", "g41_assembly_railcar", "g42_crushing_roller", "g43_motor_car",
        "g48_rail_grinding_train", "g49_excavator_destroyer", "g50_traction_locomotive",
        "g35_platform_with_container", "g51_grab_excavator", "g52_shunting_locomotive", "g53_truck_crane",
        "g54_bridge_layer", "g55_rail_welding_train"]

# Cracks drawn by hand: (key, variant) -> (seam, edges).
DRAWN = {
    ("g1_grader", 0): ([(613, 290), (655, 294), (698, 328), (750, 332)],
                       [(613, 290.9), (613, 289.1), (657, 289.2), (653, 298.8), (696.4, 332.1), (699.6, 323.9),
                        (749.5, 331.2), (750.5, 332.8)]),
    ("g4_rail_stacker", 0): ([(612, 223), (604, 281), (621, 325), (605, 392)],
                             [(613.6, 226.9), (610.4, 219.1), (600.2, 281.8), (607.8, 280.2), (624.6, 327.7),
                              (617.4, 322.3), (605.3, 389), (604.7, 395)]),
    ("g5_trolley", 0): ([(281, 185), (387, 181), (504, 182), (646, 173)],
                        [(280.4, 187.9), (281.6, 182.1), (387, 177.2), (387, 184.8), (504.4, 185.9), (503.6, 178.1),
                         (646.1, 170), (645.9, 176)]),
    ("g5_trolley", 1): ([(602, 214), (491, 212), (421, 210), (317, 214)],
                        [(601.74, 210.96), (602.26, 217.04), (490.24, 216.36), (491.76, 207.64), (420.94, 205.06),
                         (421.06, 214.94), (317.34, 216.76), (316.66, 211.24)]),
}
# Rows that are another vehicle's, variant for variant.
SAME_AS = {"g15_trolley": "g5_trolley"}
STAGE = (512, 288)
BOX = (200, 160, 800, 350)
# Lower down, where the torch still reaches when no banner stands at the bottom of the welding room, for a crack that
# finds no room on its colour in the box. These vehicles are welded under a banner at the bottom.
DEEPER_BOX = (200, 160, 800, 400)
UNDER_A_BOTTOM_BANNER = {"g6_rail_excavator", "g14_rail_aerial_platform", "g29_technical_car", "g43_motor_car"}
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


def paint_rows(content):
    """Each vehicle's six paints, each with the colours of the bulbs offered for it."""
    rows = {}
    for line in (Path(content) / "data/welding/paint.table").read_text().splitlines():
        if '\tcase "' not in line and not line.lstrip().startswith('case "'):
            continue
        key = line.split('"')[1]
        entries = json.loads(line[line.index("return") + 6:].rstrip().rstrip(";"))
        rows[key] = [(tuple(entry[:3]), COMBINATIONS[entry[3] if len(entry) > 3 else 0]) for entry in entries[:6]]
    return rows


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


def main(assets, content, out=None):
    rows = {}
    paints = paint_rows(content)
    for key in KEYS:
        if key in SAME_AS:
            continue
        rng = random.Random(key)
        vehicle = load_vehicle(assets, key)
        row = []
        for variant in range(6):
            if (key, variant) in DRAWN:
                row.append(DRAWN[(key, variant)])
                continue
            paint, offered = paints.get(key, [(None, ())] * 6)[variant]
            # On the body's own colour if it has room for one there, first at the usual slant, then steeper, then lower
            # down; else on metal of a colour nearer to it than to the other bulbs' colours, so that a child matching
            # the metal to a bulb takes the right one; else on grey metal; else anywhere on the body.
            deeper = BOX if key in UNDER_A_BOTTOM_BANNER else DEEPER_BOX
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
        rows[key] = row
    for key, same in SAME_AS.items():
        rows[key] = rows[same]
    folder = Path(out or content) / "data/welding"
    folder.mkdir(parents=True, exist_ok=True)
    for name, part, count in (("seams", 0, 4), ("cracks", 1, 8)):
        lines = [f"// The welding stage's {name}: six variants for each vehicle, in room pixels.", ""]
        for key in KEYS:
            text = points_text([variant[part] for variant in rows[key]])
            lines.append(f'\tcase "{key}": var mm = {text}; return variants(mm, {count});')
        lines += ["", "\t//jepa", ""]
        (folder / f"{name}.table").write_text("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
