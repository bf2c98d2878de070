#!/usr/bin/env python3
"""Draws every station's clips but the metro's last three, which are drawn by hand, from the station kit, and writes
the stations' sound recipes.

    draw_stations.py OUT [london western wizard children orient crossing newyear metro interactive]

writes into OUT, a folder laid out as content/, below art/trains_game/station/ each building's kit of parts
(kit/NAME.svg), its backgrounds and, for each stage, a drawing and its rig, and sound/railway/station.sfx; with every
building drawn, also the railway's stage table, data/trains_game/stages.json (stage_table.py). Every stage starts from
the picture on which the stage before it stands finished, and brings its own parts in three actions. The
hand-drawn files (the metro's last stages, the kit's metro, site, people and motions) are read from content/, never
written. The bake runs this into a folder of the build and reads it beside content/. A run gives the same files again,
and touches only those whose bytes change; a run of every building also removes what it no longer writes.
"""
import sys
from common import write, write_into, write_content, remove_unwritten
import sounds
import london
import western
import wizard
import children
import orient
import crossing
import newyear
import metro01
import interactive
import stage_table

def draw_london():
    k = london.kit()
    write(f'kit/{k.name}.svg', k.svg())
    london.backgrounds(k)
    for name, st in london.stages(k):
        st.write('london', name)


def draw_building(module):
    """A building's kit, its scenes and its stages; what else build() gives goes on to the scenes."""
    b, k, *more = module.build()
    write(f'kit/{k.name}.svg', k.svg())
    module.backgrounds(k, *more)
    b.write()


def draw_newyear():
    w, stages = newyear.build()
    write(f'kit/{w.name}.svg', w.svg())
    for name, st in stages:
        st.write('winter', name)


DRAW = {
    'london': draw_london,
    'western': lambda: draw_building(western),
    'wizard': lambda: draw_building(wizard),
    'children': lambda: draw_building(children),
    'orient': lambda: draw_building(orient),
    'crossing': lambda: draw_building(crossing),
    'newyear': draw_newyear,
    'metro': lambda: draw_building(metro01),
    'interactive': interactive.build_all,
}


def main(out, which):
    write_into(out)
    unknown = set(which) - set(DRAW)
    if unknown:
        raise SystemExit('no building is called ' + ', '.join(sorted(unknown)))
    for name, draw in DRAW.items():
        if name in which or not which:
            draw()
    write_content('sound/railway/station.sfx', sounds.recipes())
    if not which:
        stage_table.write_table()
        remove_unwritten()


if __name__ == '__main__':
    if len(sys.argv) < 2 or sys.argv[1].startswith('-'):
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
