"""The rules between settings. They name functions and items as "function.item", wherever those are declared."""

import itertools
from dataclasses import dataclass, field

from .printer import Mistake, checked_text, place, printer


@dataclass(frozen=True)
class Not:
    """In a condition: any value but this one."""

    value: object


def when(**tests):
    """A condition that holds when all its tests do. A list stands for any of its values; `a + b` for either."""
    choices = [[(name, value) for value in (values if isinstance(values, list) else [values])]
               for name, values in tests.items()]
    return list(itertools.product(*choices))


ALWAYS = when()


@dataclass
class Rule:
    kind: str
    target: str
    condition: list = None
    settings: dict = None
    message: tuple = None
    group: int = None
    where: str = field(default_factory=place)

    def __deepcopy__(self, memo):
        return self  # A variant adds and removes rules but never changes one.


def hide(target, condition=ALWAYS):
    """Hides a function or an item while the condition holds."""
    printer.rules.append(Rule("hide", target, condition))


def disable(target, condition=ALWAYS):
    """Greys a function or an item while the condition holds."""
    printer.rules.append(Rule("disable", target, condition))


def recommend(target, settings, condition=ALWAYS, warning=None, group=None):
    """Choosing the item `target` also makes the settings {function: value}, which set off no rules of their own.

    With a `warning` the user is asked first. `group` numbers the rule, which matters only for marks.
    """
    printer.rules.append(Rule("recommend", target, condition, settings, group=group))
    if warning:
        warn(target, warning, condition)


def warn(target, message, condition=ALWAYS):
    """Asks the user before the item `target` is chosen while the condition holds."""
    printer.rules.append(Rule("warn", target, condition, message=checked_text(message)))


def prohibit(target, condition, message):
    """Refuses the item `target` while the condition holds, which tests one function of a higher priority."""
    if any(len(tests) != 1 or isinstance(tests[0][1], Not) for tests in condition):
        raise Mistake("the model cache can only prohibit one item together with one other")
    printer.rules.append(Rule("prohibit", target, condition, message=checked_text(message)))


def priority(*names):
    """The functions in the order in which they win a conflict."""
    if printer.priority:
        raise Mistake("the priority is declared twice")
    printer.priority = list(names)
