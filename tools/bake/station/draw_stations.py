#!/usr/bin/env python3
"""Draws every station's clips but the metro's last three, which are drawn by hand, from the station kit.

    draw_stations.py [london western wizard children orient crossing newyear metro interactive]

writes, below content/art/trains_game/station/, each building's kit of parts (kit/NAME.svg), its backgrounds and, for
each stage, a drawing and its rig. Every stage starts from the picture on which the stage before it stands finished,
and brings its own parts in three actions. The hand-drawn kit files (metro, vehicles, site, people, motions) are read,
never written. `sounds.py` writes the stations' sound recipes. A run gives the same files again.
"""
import sys
from common import write
import london
import western
import wizard
import children
import orient
import crossing
import newyear
import metro01
import interactive

def main(which):
    if 'london' in which:
        k = london.kit()
        write(f'kit/{k.name}.svg', k.svg())
        london.backgrounds(k)
        for name, st in london.stages(k):
            st.write('london', name)

    if 'western' in which:
        b, k, order = western.build()
        write(f'kit/{k.name}.svg', k.svg())
        western.backgrounds(k, order)
        b.write()

    if 'wizard' in which:
        b, k = wizard.build()
        write(f'kit/{k.name}.svg', k.svg())
        wizard.backgrounds(k)
        b.write()

    if 'children' in which:
        b, k = children.build()
        write(f'kit/{k.name}.svg', k.svg())
        children.backgrounds(k)
        b.write()

    if 'orient' in which:
        b, k = orient.build()
        write(f'kit/{k.name}.svg', k.svg())
        orient.backgrounds(k)
        b.write()

    if 'crossing' in which:
        b, k = crossing.build()
        write(f'kit/{k.name}.svg', k.svg())
        crossing.backgrounds(k)
        b.write()

    if 'newyear' in which:
        w, stages = newyear.build()
        write(f'kit/{w.name}.svg', w.svg())
        for name, st in stages:
            st.write('winter', name)

    if 'metro' in which:
        b, k = metro01.build()
        write(f'kit/{k.name}.svg', k.svg())
        metro01.backgrounds(k)
        b.write()

    if 'interactive' in which:
        interactive.build_all()

if __name__ == '__main__':
    main(sys.argv[1:] or ['london', 'western', 'wizard', 'children', 'orient', 'crossing', 'newyear', 'metro',
                          'interactive'])
