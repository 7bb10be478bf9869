struct PlanView: View {
    var body: some View { Text("This Week") }
}
