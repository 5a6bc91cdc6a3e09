"""Writes the model description: functions, items, rules and the model information."""

from collections import defaultdict

from ..describe.attributes import FACTS
from ..describe.printer import Mistake, printer
from ..describe.rules import ALWAYS, Not
from ..describe.settings import Number, String, Value, find
from .xml import document, element, lines

_NAMESPACE = "http://schemas.vorlaq.example/printschema/tessera/v100"
_YES, _NO = "l", "m"
_ERROR_CAPTION = 2001
_MB_OK, _MB_ICONWARNING = 0, 0x30
_RADIO_GROUPS = range(800, 900)
_FIRST_FREE_GROUP = 4  # The driver rewrites a mark's groups 1 to 3.


class Description:
    """The description of some of the printer's functions, without the rules that need one of the others."""

    def __init__(self, functions, strings):
        self._functions = sorted(functions, key=lambda function: function.id)
        self._absent = printer.functions.keys() - {function.name for function in functions}
        self._strings = strings
        self._rules = defaultdict(list)
        for rule in printer.rules:
            _, target = find(rule.target, rule.where)
            if not target and rule.kind not in ("hide", "disable"):
                raise Mistake(f"'{rule.target}' names no item", rule.where)
            self._rules[rule.kind, rule.target].append(rule)

    def xml(self):
        order = [element("F", {"a": find(name, "priority")[0].id})
                 for name in printer.priority if name not in self._absent]
        prohibits = [entry for rule in printer.rules if rule.kind == "prohibit" for entry in self._prohibits(rule)]
        blocks = [_information(), element("g", None, lines(map(self._function, self._functions))),
                  element("j", None, order), element("k", None, lines(prohibits))]
        return document(element("m", {"xmlns:vqns100": _NAMESPACE}, lines(blocks)))

    def _function(self, function):
        function.item(function.default, function.where)
        attributes = {"a": function.id, "n": function.type or None, "j": self._value(function.text),
                      "bg": int(function.role) or None}
        children = self._states([function.name], attributes)
        children += [self._item(function, item) for item in function.items.values()]
        return element("F", attributes, lines(children))

    def _item(self, function, item):
        target = f"{function.name}.{item.name}"
        attributes = {"a": item.id, "A": _YES if item.name == function.default else None, "j": self._value(item.text)}
        for name, value in item.attributes.items():
            # In the record of a built-in mark, a text is told from a number by its "#".
            is_reference = name.startswith("_") and isinstance(value, tuple)
            attributes[name] = f"#{self._value(value)}" if is_reference else self._value(value)
        children = []
        if isinstance(function, Number):
            children.append(element("x", {"s": function.limits[0], "ak": function.limits[1]}, text=str(function.value)))
        elif isinstance(function, String):
            children.append(element("y", text=function.value))
        # A radio button asks only about its own item, so there the function's rules are repeated.
        children += self._states([target, function.name] if function.id in _RADIO_GROUPS else [target], attributes)
        children += self._recommendations(target)
        return element("E", attributes, children)

    def _value(self, value):
        if isinstance(value, tuple):
            return self._strings.id(value)
        return int(value) if isinstance(value, int) else getattr(value, "id", value)

    def _states(self, targets, attributes):
        """The hide and disable conditions of `targets`. One that always holds becomes a mark in `attributes`."""
        containers = []
        for kind, tag, mark in (("hide", "H", "h"), ("disable", "D", "i")):
            rules = [rule for target in targets for rule in self._rules.get((kind, target), ())]
            if any(rule.condition == ALWAYS for rule in rules):
                attributes[mark] = _NO
            elif groups := [group for rule in rules for group in self._groups(rule)]:
                containers.append(element(tag, None, groups))
        return containers

    def _recommendations(self, target):
        groups = []
        for rule in self._rules.get(("recommend", target), ()):
            settings = [self._pair(name, value, rule.where)
                        for name, value in rule.settings.items() if name not in self._absent]
            # The model cache merges the alternatives of one group, so each gets a group of its own.
            for condition in self._groups(rule) if settings else ():
                groups.append(element("R", {"a": rule.group or _FIRST_FREE_GROUP + len(groups)},
                                      [condition, *settings]))
        for rule in self._rules.get(("warn", target), ()):
            if conditions := self._groups(rule):
                warning = element("M", None, [*conditions, element("y", {"a": self._value(rule.message)})])
                groups.append(element("R", {"a": _FIRST_FREE_GROUP + len(groups)}, [warning]))
        return groups

    def _prohibits(self, rule):
        name, _, item = rule.target.partition(".")
        message = element("M", None,
                          [element("q", {"a": _ERROR_CAPTION}), element("y", {"a": self._value(rule.message)}),
                                      element("r", {"a": _MB_OK}), element("s", {"a": _MB_ICONWARNING})])
        for ((other, value),) in rule.condition:
            pairs = [self._pair(name, item, rule.where), self._pair(other, value, rule.where)]
            if name not in printer.priority or other not in printer.priority[:printer.priority.index(name)]:
                raise Mistake(f"'{other}' must come before '{name}' in the priority", rule.where)
            if not {name, other} & self._absent:
                yield element("l", None, [*pairs, message])

    def _groups(self, rule):
        """One group for each alternative of the rule's condition; an empty string for one that always holds."""
        return [element("C", None, [self._pair(name, value, rule.where) for name, value in tests]) if tests else ""
                for tests in rule.condition if not any(name in self._absent for name, _ in tests)]

    def _pair(self, name, value, where):
        """A function with one of its values, as a test or as a recommended setting."""
        function, _ = find(name, where)
        negated = isinstance(value, Not)
        value = value.value if negated else value
        attributes = {"b": function.id, "a": 0, "C": _YES if negated else None}
        if not isinstance(function, Value):
            return element("E", attributes | {"a": function.item(value, where).id})
        if isinstance(function.checked(value, where), tuple):
            return element("E", attributes, [element("y", {"j": self._value(value)}, text=value[0])])
        return element("E", attributes, [element("x" if isinstance(function, Number) else "y", text=str(value))])


def _information():
    root = ({}, {})  # An element's attributes and its children.
    for fact, value in printer.facts.items():
        if fact not in FACTS:
            raise Mistake(f"unknown fact '{fact}'", "printer.facts")
        path, attribute = FACTS[fact]
        node = root
        for tag in path.split("/"):
            node = node[1].setdefault(tag, ({}, {}))
        node[0][attribute] = value

    def written(tag, node):
        return element(tag, node[0], [written(*child) for child in node[1].items()])

    return written("i", root)
