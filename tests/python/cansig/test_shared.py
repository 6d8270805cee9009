from shared_checks import *  # noqa: F401,F403 - the shared tests, run against this module
