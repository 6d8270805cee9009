import lincap
import pytest


@pytest.fixture
def reader():
    return lincap
