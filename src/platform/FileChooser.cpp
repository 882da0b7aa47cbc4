/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "platform/FileChooser.h"

FileChooser::~FileChooser() = default;
