// The show state of a model object.
#pragma once

enum QORShowAttribut : int { QORShow = 0, QORNoShow = 1 };
