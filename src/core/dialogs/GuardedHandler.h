#pragma once
// A form's event handler run so that nothing it raises crosses Qt's event loop (an exception
// there ends the program): the error is shown in the message box and the form goes on. Every
// handler of a form that talks to a service or a device runs this way.

#include <functional>

void RunGuarded(const std::function<void()>& Handler);
