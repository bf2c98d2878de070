"""The railway's stages as the game reads them, from the stages that the building scripts describe.

draw_stations.py writes them into data/trains_game/stages.json, beside the stations' drawings. For each building, in the order of the
campaign, and for each of its stages from 0:

- "vehicle": the vehicle that the stage plays, by its folder's name; a final train's name begins with
  "all_locomotive". "vehicle_in" names another for the games of some rooms, by the room's name.
- "layers": the files of the station's clip, below "trains_game/", back to front: at most one picture, first, then
  the skeletons, the first of which leads the others. "decor": what stands about the clip, in the order in which it
  is made: {"clouds": Y} a row of clouds Y below the top of the view, {"picture": PATH, "name": NAME, "depth": D,
  "at": [X, Y]} a still picture, with "animation" and "frame" a skeleton held at that frame. "interactive" holds the
  layers and decor of the clip that stops for the child's hands, where the stage has one.
- "sounds": below "trains_game/sounds/", "idle" the loop of the rests, "actions" the sound of each action from the
  first, "idle_changes" each [PATH, ACTION]: the loop from the rest after that action on.
- "driver": the train driver's game comes before this stage, after the clip of the one before.
- "water_station": the puzzle leads to the water station; "final_train": the puzzle assembles the whole train and
  leads straight to the station's clip.

A run gives the same file again.
"""
import json

from common import write_content
import children
import crossing
import london
import metro01
import newyear
import orient
import sounds
import western
import wizard

TABLE = 'data/trains_game/stages.json'

HIGH, LOW = {'clouds': 70}, {'clouds': 90}

# Before which stages the train driver's game comes, by building.
DRIVER = {0: {3, 5, 6, 8, 11, 12}, 1: {1, 6, 7}, 2: {5, 8, 9}, 3: {4, 6}, 4: {2, 3, 7, 9, 10, 12},
          5: {1, 2, 3, 6, 8}, 6: {3, 4, 7, 8, 11, 12, 13}}
# The stages whose vehicle takes on water after its puzzle.
WATER = {0: {12}, 1: {7}, 2: {12}, 4: {12}}


def picture(path, name, depth, x, y, **held):
    return {'picture': path, 'name': name, 'depth': depth, 'at': [x, y], **held}


def section(stage, firsts):
    """A stage's section, from 1, and its place within it, from 1; `firsts` holds each section's first stage."""
    place = (0, 0)
    for first in firsts:
        if stage >= first:
            place = (place[0] + 1, stage - first + 1)
    return place


# --- What stands about each building's clips ---

def london_scene(stage):
    """The first station: the site, the yard with its beds and platform, then the station's platform."""
    decor = 'trains_game/h0/building/decor/'
    sets = {
        'backyard': [picture(decor + 'spr_backyard.png', 'bg_section_2_6', 10, 691, 304)],
        # the foundation as the stage before left it: its last action, on the frame at which it finishes
        'held_clip': [picture('trains_game/h0/building/section_2/stage_2.json', 'bg_stage_7', 10, 512, 303,
                              animation='action_3', frame=228)],
        'beds_a': [picture(decor + 'spr_klumba_2_0.png', 'bg_section_2_8', 1, 1070, 499),
                   picture(decor + 'spr_klumba_1_0.png', 'bg_section_2_7', 1, 135, 506)],
        'beds_b': [picture(decor + 'spr_klumba_3_0.png', 'bg_section_2_9', 1, 512, 612),
                   picture(decor + 'spr_klumba_2_1.png', 'bg_section_2_5', 1, 1069, 483),
                   picture(decor + 'spr_klumba_1_1.png', 'bg_section_2_4', 1, 135, 509)],
        'platform': [picture(decor + 'spr_perron_1.png', 'bg_section_2_3', 10, 512, 549),
                     picture(decor + 'spr_railroad.png', 'bg_section_2_2', 10, 512, 413),
                     picture(decor + 'spr_perron_2.png', 'bg_section_2_1', 10, 512, 374)],
        # the platform stands behind the clip, but for the dining car's, whose luggage lands in front of it
        'station': [picture(decor + 'bg_sd.png', 'bg_section_2_6', 10, 512, 288),
                    picture(decor + 'perron_1_sd.png', 'perron_1_sd', 10 if stage == 13 else 9, 512, 530)],
    }
    by_stage = {6: ['backyard', 'held_clip'], 7: ['beds_a', 'backyard', 'platform'], 8: ['beds_a', 'platform'],
                9: ['beds_a', 'platform'], 10: ['beds_a', 'platform'], 11: ['beds_b', 'platform'],
                12: ['station'], 13: ['station'], 14: ['station']}
    background = ('h0/building/decor/stage_1_bg_0.png' if stage < 4 else
                  'h0/building/section_2/stage_1_bg_0.png' if stage < 12 else
                  'h0/building/decor/perron_1_sd.png' if stage < 14 else None)
    clouds = [HIGH] if stage < 5 else [LOW] if stage < 12 else []
    return background, clouds + [p for s in by_stage.get(stage, []) for p in sets[s]]


def wizard_scene(stage):
    n, _ = section(stage, (0, 3, 7))
    decor = [HIGH] if stage < 7 else []
    folder = 'trains_game/h1/building/decor/'
    if stage == 0:
        decor.append(picture(folder + 'spr_trava_na_relsi.png', 'spr_trava_na_relsi', 10, 317, 403))
    if stage < 3:
        decor.append(picture(folder + 'spr_lom_relsi.png', 'spr_lom_relsi', 10, 266, 422))
    return f'h1/building/decor/stage_{n}_bg_0.png', decor


def western_scene(stage):
    n, _ = section(stage, (0, 4, 12))
    decor = [HIGH]
    if n == 3:
        decor.append(picture('trains_game/h0/building/decor/spr_railroad.png', 'bg_section_2_2', 10, 512, 453))
    return f'h2/building/decor/stage_{n}_bg_0.png', decor


def children_scene(stage):
    n, _ = section(stage, (0, 3, 7))
    background = f'stage_1_bg_{stage}' if n == 1 else f'stage_{n}_bg_0'
    return f'h3/building/decor/{background}.png', [HIGH] if stage >= 3 else []


def orient_scene(stage):
    # The first stage's picture goes into its clip, which shows it in a slot of its own.
    backgrounds = [None, 'stage_1_bg_0', 'stage_1_bg_1', 'stage_2_bg_0'] + ['stage_3_bg_0'] * 8 + ['stage_3_bg_1'] * 3
    background = backgrounds[stage]
    return background and f'h4/building/decor/{background}.png', [HIGH] if stage >= 4 else []


def crossing_scene(stage):
    background = 'p1_s1_bg' if stage < 3 else 'p2_s_1_2_3_bg' if stage < 6 else 'p2_s4_bg' if stage == 6 else 'p3_1_2 bg'
    return f'h5/building/decor/{background}.png', [HIGH]


def metro_scene(stage):
    if stage < 4:
        background = f'p1_s{stage + 1}_bg'
    elif stage == 5:
        background = 'bg_stage2'
    elif stage < 12:
        background = 'p2_s_bg'
    else:
        background = f'p3_s{stage - 11}_bg'
    return f'h6/building/decor/{background}.png', []


def new_year_scene(building):
    def scene(stage):
        return f'h{building}/building/decor/bg_{newyear.THEMES[stage][0]}.png', []
    return scene


# --- The stages ---

def strip(path):
    return path[len('trains_game/'):] if path.startswith('trains_game/') else path


class Row:
    """A stage as the building script describes it: its clips and the vehicles that work in it."""

    def __init__(self, clips, machines, plays=None, plays_in=None):
        self.clips, self.machines = clips, machines
        self.plays, self.plays_in = plays, plays_in or {}


def described(stages, building=None):
    """The rows of a building script's stages. New year's drawings serve two buildings, each with its own files."""
    rows = []
    for _, st in stages:
        clips = [strip(p) for p in (st.clips or st.skeletons)]
        if building is not None:
            clips = [c for c in clips if c.startswith(f'h{building}/')]
        rows.append(Row(clips, [m.name for m in st.machines], st.plays, st.plays_in))
    return rows


def buildings():
    """Each building's number, its final train if it has one, its stages and the scene of each stage."""
    out = [(0, london.FINAL_TRAIN, described(london.stages(london.kit())), london_scene)]
    for number, module, scene in ((1, wizard, wizard_scene), (2, western, western_scene),
                                  (3, children, children_scene), (4, orient, orient_scene),
                                  (5, crossing, crossing_scene)):
        out.append((number, module.FINAL_TRAIN, described(module.build()[0].stages), scene))
    metro = described(metro01.build()[0].stages) + [Row([c], [v]) for c, v in metro01.HAND_DRAWN]
    out.append((6, metro01.FINAL_TRAIN, metro, metro_scene))
    _, winter = newyear.build()
    for number in (7, 16):
        out.append((number, None, described(winter, number), new_year_scene(number)))
    return out


def sound_row(building, stage):
    idle, actions, change = sounds.rows[building][stage]
    path = lambda word: f'h{building}/snd_building/h{stage + 1}_action_{word}'
    changes = [[path('idle_2'), change]] if change else []
    changes += [[path(word), action] for word, action in sounds.MORE_CHANGES.get((building, stage), [])]
    row = {'idle': path(idle), 'actions': [path(word) for word in actions]}
    if changes:
        row['idle_changes'] = changes
    return row


def stage_row(number, final_train, rows, scene, stage):
    row = rows[stage]
    last = stage == len(rows) - 1
    vehicle = row.plays or (final_train if last and final_train else row.machines[0])
    background, decor = scene(stage)
    out = {'vehicle': vehicle}
    if row.plays_in:
        out['vehicle_in'] = row.plays_in
    out['layers'] = ([background] if background else []) + row.clips
    if decor:
        out['decor'] = decor
    if number == 1:
        # The interactive clips lie in a folder of their own, and their scenes keep the clouds alone.
        out['interactive'] = {'layers': [p.replace('h1/building/', 'h1/building_int/', 1) if p.endswith('.json') else p
                                         for p in out['layers']],
                              'decor': [d for d in decor if 'clouds' in d]}
    out['sounds'] = sound_row(number, stage)
    if stage in DRIVER.get(number, ()):
        out['driver'] = True
    if stage in WATER.get(number, ()):
        out['water_station'] = True
    if vehicle.startswith('all_locomotive'):
        out['final_train'] = True
    return out


def table():
    found = []
    for number, final_train, rows, scene in buildings():
        found.append({'building': number,
                      'stages': [stage_row(number, final_train, rows, scene, s) for s in range(len(rows))]})
    return found


def text(buildings_found):
    """One stage a line, so that a change shows as the stages that it changed."""
    lines = []
    for b in buildings_found:
        stages = ',\n'.join('    ' + json.dumps(s, ensure_ascii=False, separators=(', ', ': ')) for s in b['stages'])
        lines.append(f'  {{"building": {b["building"]}, "stages": [\n{stages}\n  ]}}')
    return '[\n' + ',\n'.join(lines) + '\n]\n'


def write_table():
    write_content(TABLE, text(table()))

