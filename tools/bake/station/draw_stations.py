#!/usr/bin/env python3
"""Draws every station's clips but the metro's last three, which are drawn by hand, from the station kit.

    draw_stations.py [--out CONTENT] [london western wizard children orient crossing newyear metro interactive]

writes, below content/art/trains_game/station/ (or below CONTENT, a folder laid out as content/, for --out), each
building's kit of parts (kit/NAME.svg), its backgrounds and, for each stage, a drawing and its rig. Every stage starts
from the picture on which the stage before it stands finished, and brings its own parts in three actions. The
hand-drawn kit files (metro, site, people, motions) are read, never written. With every building drawn it also writes
the railway's stage table, data/trains_game/stages.json (stage_table.py). `sounds.py [--out CONTENT]` writes the
stations' sound recipes. A run gives the same files again.
"""
import sys
from common import write, take_out_folder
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


def main(which):
    for name, draw in DRAW.items():
        if name in which:
            draw()
    if set(DRAW) <= set(which):
        stage_table.write_table()


if __name__ == '__main__':
    main(take_out_folder(sys.argv[1:]) or list(DRAW))
