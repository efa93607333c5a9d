// One call that puts every stateful stand-in and service of the platform back
// to its state at load, for the tests and the host program between runs.
#pragma once

// Restores the factories' default tables, clears the records that tests read
// back (calls, requests, logs, assertions, error flushes, the last error), removes the setting
// repositories and every value a test set on a platform service or stand-in
// (switches, availability, failures to simulate, tolerances, display metrics,
// colour map, batch mode, slide session). It does not touch the object
// modeler's dictionary (modules stay loaded), nor the switches read from the
// environment at load (development stage, memory tracking).
void QORResetPlatform();
