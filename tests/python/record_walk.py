"""Reads every property of every record of a result tree, as a user would."""


def public_properties(cls):
    return [name for name, value in vars(cls).items() if isinstance(value, property)]


def is_record(value):
    """A record object: a class with properties that is not an enumeration."""
    cls = type(value)
    return bool(public_properties(cls)) and not hasattr(cls, "__members__")


def walk(record, on_record=None):
    """Reads every property recursively; calls on_record(record) for each
    record object met. Returns the number of records visited."""
    seen = 1
    if on_record is not None:
        on_record(record)
    for name in public_properties(type(record)):
        value = getattr(record, name)
        for item in value if isinstance(value, list) else [value]:
            if is_record(item):
                seen += walk(item, on_record)
    return seen
