/*
 * Gives the abstract update interface its destructor, defined out of line.
 */
#include "core/window/ApplicationUpdateClient.h"

ApplicationUpdateClient::~ApplicationUpdateClient() = default;
