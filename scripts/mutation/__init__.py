"""Makes one-line faults in the project's sources, tries each against the tests, and reports those that every test
misses. The parts, in the order a pass meets them:

    reading    which lines are code, and what each line holds
    names      what libclang knows of a file: members, enumerators, calls, variables, and the texts each call takes
    faults     the faults that a line can take, of every kind, and the one drawn for a line
    trying     work trees built on a preset, where a fault is compiled and its tests run
    fates      what each fault came to, kept between runs
    accepted   the list of survivors that need no test, and the lines each entry covers
    report     the tables and the survivors
    cli        the options, and the pass that joins the parts
"""
