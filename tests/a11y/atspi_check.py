#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
"""Drives the running program through AT-SPI alone, as a screen reader user would.

Usage: atspi_check.py PID. Exits 0 when every step passed; otherwise prints the step
that failed and the accessible tree it walked, and exits 1.
"""
import datetime
import re
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

PID = int(sys.argv[1])
# Born in January: a year step back from the year after the birth year then always moves
# (for a person born later in the year than the tested month it stays where it is, without
# a word, so the refusal would depend on the month the check runs in).
BIRTHDAY = datetime.date(1985, 1, 20)
MINIMUM = 50

# Every named control of the main window as it starts, as a screen reader names it.
NAMED = (
    ["开始", "列表", "标准", "定值", "日期", "前年", "上月", "下月", "后年", "年", "月", "帮助", "关于", "退出",
     "节律曲线图", "广告", "状态栏", "临界值曲线（总是显示）"]
    + ["显示%s（%d）曲线" % (kind, p) for p in (1, 2) for kind in ("综合", "智力", "体力", "情绪")]
    + ["%s（%d）" % (kind, p) for p in (1, 2) for kind in ("综合", "智力", "体力", "情绪")] + ["临界值"]
)
# The floating panels' controls, in the tree once the panel is shown (they are made then).
SETUP_NAMED = (
    ["测试设定", "个人测试", "组合测试", "被测人一", "被测人二", "指定日期", "被测人一生日", "被测人二生日",
     "测试", "取消"]
    + ["被测人%s%s定值" % (who, kind) for who in ("一", "二") for kind in ("综合", "智力", "体力", "情绪")]
)
LIST_NAMED = ["测试结果列表", "测试结果", "关闭"]
# Labels read by their changing text; found by what they are for.
DESCRIBED = ["测试期间", "操作提示", "警告"]
LIST_DESCRIBED = ["日龄"]


class CheckFailed(Exception):
    pass


def app_of_program(timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == PID and app.childCount > 0:
                    # Read every property afresh: names change as the program works.
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise CheckFailed("the program never appeared on the AT-SPI bus")


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    s = node.getState()
    return {name for name, st in (("enabled", pyatspi.STATE_ENABLED), ("showing", pyatspi.STATE_SHOWING),
                                  ("checked", pyatspi.STATE_CHECKED), ("focused", pyatspi.STATE_FOCUSED))
            if s.contains(st)}


def dump(app):
    lines = []
    for node, depth in walk(app):
        lines.append("%s%s %r desc=%r index=%d %s" % (
            "  " * depth, node.getRoleName(), node.name, node.description, node.getIndexInParent(),
            sorted(states(node))))
    return "\n".join(lines)


def wait_for(what, test, timeout=10):
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = test()
            if last:
                return last
        except Exception as error:  # a node can go away while it is read
            last = error
        time.sleep(0.05)
    raise CheckFailed("%s (last seen: %r)" % (what, last))


def find(app, name=None, description=None, role=None):
    for node, _ in walk(app):
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        if role is not None and node.getRole() != role:
            continue
        return node
    return None


def need(app, **kw):
    return wait_for("find %r" % kw, lambda: find(app, **kw))


def act(node, *names):
    action = node.queryAction()
    available = [action.getName(i) for i in range(action.nActions)]
    for wanted in names:
        if wanted in available:
            start = time.monotonic()
            action.doAction(available.index(wanted))
            if time.monotonic() - start > 2:
                raise CheckFailed("action %s on %r held the caller" % (wanted, node.name))
            return
    raise CheckFailed("%r offers %r, none of %r" % (node.name, available, names))


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def check_tree(frame, named, described):
    """Every name and description is found walking down from the window, each node with
    its index in its parent."""
    names = {node.name for node, _ in walk(frame)}
    descriptions = {node.description for node, _ in walk(frame)}
    missing = [n for n in named if n not in names] + [d for d in described if d not in descriptions]
    if missing:
        raise CheckFailed("not in the tree: %s" % " ".join(missing))
    for node, _ in walk(frame):
        if node is not frame and node.getIndexInParent() < 0:
            raise CheckFailed("%r has no index in its parent" % node.name)


def main():
    app = app_of_program()
    step = "start"
    try:
        step = "answer the greeting"
        frames = wait_for("the greeting box", lambda: [w for w in app if w.getRole() == pyatspi.ROLE_DIALOG
                                                       or (w.getRole() != pyatspi.ROLE_FRAME and w.childCount)])
        ok = wait_for("the greeting's button", lambda: find(frames[0], role=pyatspi.ROLE_PUSH_BUTTON))
        act(ok, "Press")
        wait_for("the greeting closes", lambda: all(w.getRole() == pyatspi.ROLE_FRAME for w in app))
        frame = wait_for("the main window", lambda: find(app, role=pyatspi.ROLE_FRAME))

        step = "find every named control by walking the tree"
        check_tree(frame, NAMED, DESCRIBED)

        step = "open the set-up panel"
        act(need(frame, name="开始"), "Press")
        panel = need(frame, name="测试设定")
        wait_for("the set-up panel shows", lambda: "showing" in states(panel))

        step = "find every control of the set-up panel, shown for the first time"
        check_tree(frame, NAMED + SETUP_NAMED, DESCRIBED)

        step = "set person 1's birthday through the picker's text"
        picker = need(frame, name="被测人一生日")
        picker.queryEditableText().setTextContents(BIRTHDAY.strftime("%Y/") + "%d/%d" % (BIRTHDAY.month, BIRTHDAY.day))
        wait_for("the picker shows the birthday",
                 lambda: text_of(picker) == "%d/%d/%d" % (BIRTHDAY.year, BIRTHDAY.month, BIRTHDAY.day))

        step = "pick 定值 through its action"
        value_mode = need(frame, name="定值")
        act(value_mode, "Toggle", "Press")
        box = need(frame, name="被测人一综合定值")
        wait_for("person 1's boxes enabled", lambda: "enabled" in states(box))
        wait_for("定值 checked", lambda: "checked" in states(value_mode))
        if "enabled" in states(need(frame, name="指定日期")):
            raise CheckFailed("指定日期 is enabled in the specified-value test")
        if "checked" in states(need(frame, name="标准")):
            raise CheckFailed("标准 stays checked beside 定值")

        step = "type a minimum"
        box.queryEditableText().setTextContents(str(MINIMUM))
        wait_for("the minimum shows", lambda: text_of(box) == str(MINIMUM))

        step = "run the test"
        act(need(frame, name="测试"), "Press")
        wait_for("the set-up panel closes", lambda: "showing" not in states(panel))

        step = "find every control of the list, opened by the run"
        wait_for("the list shows", lambda: "showing" in states(need(frame, name="测试结果列表")))
        check_tree(frame, NAMED + LIST_NAMED, DESCRIBED + LIST_DESCRIBED)

        step = "read the period caption, the age line and the list"
        today = datetime.date.today()
        period = need(frame, description="测试期间")
        wait_for("the period caption", lambda: period.name.strip() == "测试：%d年%d月" % (today.year, today.month))
        first_period = period.name.strip()
        age = need(frame, description="日龄")
        wait_for("the age line", lambda: age.name == "您出生了%d天" % (today - BIRTHDAY).days)
        memo = need(frame, name="测试结果")
        listing = wait_for("the list", lambda: "以下没有符合条件的数据" in text_of(memo) and text_of(memo))
        composites = [int(v) for v in re.findall(r"综合1=(-?\d+)", listing)]
        if any(v < MINIMUM for v in composites):
            raise CheckFailed("a listed day is below the minimum: %r" % composites)

        step = "read the chart's text alternative"
        chart = need(frame, name="节律曲线图", role=pyatspi.ROLE_CHART)
        first_day = "测试：%d年%d月\n%d-%d-1\n综合（1）：" % (today.year, today.month, today.year, today.month)
        wait_for("the period and its first day's values", lambda: chart.description.startswith(first_day))

        step = "step a year back past the birth year and read the warning"
        back = need(frame, name="前年")
        for year in range(today.year - 1, BIRTHDAY.year - 1, -1):
            act(back, "Press")
            wait_for("the period moves to %d" % year,
                     lambda: period.name.strip() == "测试：%d年%d月" % (year, today.month))
        act(back, "Press")
        warning = need(frame, description="警告")
        wait_for("the warning", lambda: warning.name == "  警告提示：无法退到上一年！")
        if period.name.strip() != "测试：%d年%d月" % (BIRTHDAY.year, today.month):
            raise CheckFailed("the refused step moved the period")

        step = "open About through its action, which returns while the window is open"
        act(need(frame, name="关于"), "Press")  # fails when the action holds the caller
        about = wait_for("the About window", lambda: [w for w in app if w.name == "关于------"])[0]
        act(need(about, name="关闭", role=pyatspi.ROLE_PUSH_BUTTON), "Press")
        wait_for("the About window closes", lambda: not [w for w in app if w.name == "关于------"])
    except CheckFailed as error:
        print("AT-SPI check failed at step '%s': %s" % (step, error))
        print(dump(app))
        return 1
    print("AT-SPI check passed: %d named controls found; read %r, %r, %d listed days; after %d year steps: %r"
          % (len(NAMED + SETUP_NAMED + LIST_NAMED + DESCRIBED + LIST_DESCRIBED), first_period, age.name, len(composites), today.year - BIRTHDAY.year,
             warning.name.strip()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
