"""What a vehicle does while its parts arrive: each gives the keys for one action, for the vehicle named `b`."""


def tip(s=6, e=70, by=26):
    return lambda b: {f'{b}_bed.angle': [[s, 0], [s + 18, by, 'in_out'], [e - 14, by], [e, 0, 'in_out']],
                      f'{b}_bed.shake': {'by': 1.5, 'from': s + 18, 'to': e - 14},
                      f'{b}_load.alpha': [[s + 20, 1], [e - 20, 0]]}


def tip_some(s=6, e=70, by=20):
    """Tips a part of the load out, and keeps the rest for later."""
    return lambda b: {f'{b}_bed.angle': [[s, 0], [s + 18, by, 'in_out'], [e - 14, by], [e, 0, 'in_out']],
                      f'{b}_bed.shake': {'by': 1.5, 'from': s + 18, 'to': e - 14}}


def tip_empty(s=6, e=70, by=26):
    return lambda b: {f'{b}_bed.angle': [[s, 0], [s + 18, by, 'in_out'], [e - 14, by], [e, 0, 'in_out']],
                      f'{b}_bed.shake': {'by': 1.5, 'from': s + 18, 'to': e - 14}, f'{b}_load.alpha': 0}


def no_load():
    return lambda b: {f'{b}_load.alpha': 0}


def dig(s=6, e=80, times=2):
    return lambda b: {f'{b}_arm.rock': {'by': 12, 'from': s, 'to': e, 'times': times},
                      f'{b}_bucket.rock': {'by': 20, 'from': s, 'to': e, 'times': times, 'phase': 0.25}}


def grab(s=6, e=80, times=2):
    return lambda b: {f'{b}_arm.rock': {'by': 10, 'from': s, 'to': e, 'times': times},
                      f'{b}_grab_left.rock': {'by': 14, 'from': s, 'to': e, 'times': times * 2},
                      f'{b}_grab_right.rock': {'by': -14, 'from': s, 'to': e, 'times': times * 2}}


def mix(s=0, e=100, turns=3):
    return lambda b: {f'{b}_drum.rock': {'by': 3, 'from': s, 'to': e, 'times': turns * 2},
                      f'{b}_drum.shake': {'by': 1.2, 'from': s, 'to': e}}


def bore(s=4, e=90, turns=6):
    return lambda b: {f'{b}_cutter.spin': {'by': -360 * turns, 'from': s, 'to': e},
                      f'{b}_arm.rock': {'by': 4, 'from': s, 'to': e, 'times': 3}, f'{b}_body.shake': {'by': 1.2, 'from': s, 'to': e}}


def blade(s=4, e=90):
    return lambda b: {f'{b}_blade.shake': {'by': 2, 'from': s, 'to': e}, f'{b}_body.shake': {'by': 1, 'from': s, 'to': e}}


def lift(s=6, e=80, up=-120, hold=20):
    m = (s + e) // 2
    return lambda b: {f'{b}_basket.y': [[s, 0], [m - hold // 2, up, 'in_out'], [m + hold // 2, up], [e, 0, 'in_out']],
                      f'{b}_basket_worker_head.rock': {'by': 6, 'from': m - hold // 2, 'to': m + hold // 2, 'times': 2}}


def lift_high(s=6, e=80, up=-120):
    return lambda b: {f'{b}_basket.y': [[s, 0], [s + 24, up, 'in_out'], [e, up]]}


def lift_down(s=0, e=30, up=-120):
    return lambda b: {f'{b}_basket.y': [[0, up], [s, up], [e, 0, 'in_out']]}


def pile(s=6, e=90, times=4):
    step = (e - s) / times
    keys = []
    for i in range(times):
        a = s + i * step
        keys += [[round(a), 0], [round(a + step * 0.6), -60, 'out'], [round(a + step), 0, 'in']]
    return lambda b: {f'{b}_hammer.y': keys}


def door(s=4, e=16, dx=-80):
    return lambda b: {f'{b}_door.x': [[s, 0], [e, dx, 'out']]}


def door_open(dx=-80):
    return lambda b: {f'{b}_door.x': dx}


def door_close(s=40, e=56, dx=-80):
    return lambda b: {f'{b}_door.x': [[0, dx], [s, dx], [e, 0, 'in_out']]}


def sparks(s=6, e=80):
    return lambda b: {f'{b}_sparks.alpha': [[s, 0], [s + 1, 1, 'step'], [e - 1, 1], [e, 0, 'step']],
                      f'{b}_sparks.pulse': {'by': 0.4, 'from': s, 'to': e, 'times': 12},
                      f'{b}_sparks.rock': {'by': 20, 'from': s, 'to': e, 'times': 9},
                      f'{b}_drum.spin': {'by': -1800, 'from': s, 'to': e}}


def no_sparks():
    return lambda b: {f'{b}_sparks.alpha': 0}


def steam(s=0, e=100):
    return lambda b: {f'{b}_smoke_*.puff': {'x': -50, 'from': s, 'to': e, 'period': 10},
                      f'{b}_chimney.squash': {'by': 0.06, 'from': s, 'to': e, 'times': 6}}


def span(s=6, e=80):
    return lambda b: {f'{b}_span.angle': [[s, 0], [s + 26, -30, 'in_out'], [e - 20, -30], [e, 0, 'in_out']],
                      f'{b}_span.alpha': [[s + 26, 1], [s + 27, 0, 'step']]}


def arm(s=6, e=80, by=14, times=2):
    return lambda b: {f'{b}_arm.rock': {'by': by, 'from': s, 'to': e, 'times': times},
                      f'{b}_bucket.rock': {'by': by * 1.4, 'from': s, 'to': e, 'times': times, 'phase': 0.2}}


def panel(s=6, e=80, times=3):
    return lambda b: {f'{b}_arm.bob': {'by': 30, 'from': s, 'to': e, 'times': times}}


def combine(*jobs):
    def run(b):
        out = {}
        for job in jobs:
            out.update(job(b))
        return out
    return run
