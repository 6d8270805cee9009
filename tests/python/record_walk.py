"""Reads every property of every record of a result tree, as a user would."""


def public_properties(cls):
    return [name for name, value in vars(cls).items() if isinstance(value, property)]


def walk(record, on_record=None):
    """Reads every property recursively; calls on_record(record) for each
    record object met. Returns the number of records visited."""
    seen = 1
    if on_record is not None:
        on_record(record)
    for name in public_properties(type(record)):
        value = getattr(record, name)
        items = value if isinstance(value, list) else [value]
        for item in items:
            if hasattr(type(item), "__repr__") and public_properties(type(item)):
                seen += walk(item, on_record)
    return seen
